#pragma once

#include "platform/scene/Component.h"

namespace hm {

class UsableItem;

/// Makes the player's shots heard.
class CanHearHelper final : public Component {
public:
    /// With a marker at the gun, which lasts ten seconds.
    static inline Event<SceneObject&> OnShootableItemUse;

    static void Describe(Type<CanHearHelper>& type);

    void OnCreate() override;
    void OnEnable() override;

private:
    static void OnItemStartUse(UsableItem& item, bool use);

    Ref<SceneObject> player;  ///< The object tagged "Player" unless given.
};

}  // namespace hm
