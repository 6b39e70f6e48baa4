#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Ability;
class AudioClip;
class AudioSource;
class Health;

/// The sounds of a snowman that moves by its abilities rather than by a tree.
class SnowmanSounds final : public Component {
public:
    static void Describe(Type<SnowmanSounds>& type);

    void OnCreate() override;
    void OnEnable() override;

private:
    void OnAbilityActive(const Ability& ability, bool active) const;

    const AudioClip* walkSound = nullptr;
    const AudioClip* runSound = nullptr;
    const AudioClip* deathSound = nullptr;
    Ref<AudioSource> snowmanAudioSource;
    Ref<Health> health;
};

}  // namespace hm
