#pragma once

#include "platform/scene/Component.h"

namespace hm {

class AudioSource;

/// Lets scene events fade a source's volume. No fade starts while `InTrigger` is set.
class FadeAudioSource final : public Component {
public:
    static void Describe(Type<FadeAudioSource>& type);

    void FadeVolumeTo(float volume);
    void FadeVolumeToZero() { FadeVolumeTo(0); }
    void FadeVolumeToDefaultValue() { FadeVolumeTo(defaultValue); }
    void SetInTrigger(bool inside) { InTrigger = inside; }

    void OnCreate() override;
    void OnDisable() override;

    bool InTrigger = false;

private:
    Ref<AudioSource> m_AudioSource;  ///< The one on its own object unless set.
    float duration = 1;
    float defaultValue = 0.5f;
};

}  // namespace hm
