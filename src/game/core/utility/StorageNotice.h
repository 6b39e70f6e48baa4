#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Shows `notice` while storage refuses what the game keeps (a full disk, a profile that takes no file), so
/// that the player knows that progress, coins and settings are not being kept.
class StorageNotice final : public Component {
public:
    static void Describe(Type<StorageNotice>& type);

    void OnFrame() override;

private:
    Ref<SceneObject> notice;
};

}  // namespace hm
