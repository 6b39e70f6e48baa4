#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// What the snowman body wears: a bucket, or a professor's hat and glasses.
class SnowmanClothes final : public Component {
public:
    enum class ClothSnowman { Default, Professor };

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
