#pragma once

#include "platform/scene/Component.h"

namespace hm {

class AudioClip;
class AudioSource;
class HeldItem;

/// The lure: a whistle that draws the snowmen to where it was blown.
class Manok final : public Component {
public:
    static inline Event<Vec3> onMagicAction;

    static void Describe(Type<Manok>& type);

    /// For the item's use event.
    void MagicAction(HeldItem& item, bool used, bool begins) const;

    void OnCreate() override;

private:
    const AudioClip* magicActionSound = nullptr;
    Ref<AudioSource> magicSource;
};

}  // namespace hm
