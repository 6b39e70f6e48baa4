#pragma once

#include "game/player/ClothSnowman.h"
#include "platform/scene/Component.h"

namespace hm {

/// What the snowman body wears: a bucket, or a professor's hat and glasses.
class SnowmanClothes final : public Component {
public:
    static void Describe(Type<SnowmanClothes>& type);

    ClothSnowman CurrentClothes() const { return currentClothes; }
    /// An outfit that it does not know is only remembered.
    void ChangeClothes(ClothSnowman clothes);

private:
    ClothSnowman currentClothes = ClothSnowman::Default;
    Ref<SceneObject> vedro;  ///< The bucket.
    Ref<SceneObject> glasses;
    Ref<SceneObject> hat;
};

}  // namespace hm
