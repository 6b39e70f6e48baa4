/*
 * Turns scene events into volume tweens on a single audio source. The fades to zero and to the
 * default both go through `FadeVolumeTo`, so its one check decides for them too.
 */
#include "game/ui/effects/FadeAudioSource.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(FadeAudioSource);

void FadeAudioSource::Describe(Type<FadeAudioSource>& type) {
    type.Field("m_AudioSource", &FadeAudioSource::m_AudioSource)
        .Field("duration", &FadeAudioSource::duration, NotNegative)
        .Field("defaultValue", &FadeAudioSource::defaultValue, NotNegative)
        .Operation("FadeVolumeTo", &FadeAudioSource::FadeVolumeTo)
        .Operation("FadeVolumeToZero", &FadeAudioSource::FadeVolumeToZero)
        .Operation("FadeVolumeToDefaultValue", &FadeAudioSource::FadeVolumeToDefaultValue)
        .Operation("SetInTrigger", &FadeAudioSource::SetInTrigger);
}

void FadeAudioSource::FadeVolumeTo(float volume) {
    // Setting `InTrigger` blocks only new fades; one that is already running goes on.
    if (m_AudioSource && !InTrigger) tween::Volume(*m_AudioSource, volume, duration);
}

void FadeAudioSource::OnCreate() {
    if (!m_AudioSource) m_AudioSource = Object().Get<AudioSource>();
}

void FadeAudioSource::OnDisable() {
    // Otherwise a running fade could go on changing the volume after the component is disabled.
    if (m_AudioSource) tween::Kill(*m_AudioSource);
}

}  // namespace hm
