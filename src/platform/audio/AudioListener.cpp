/*
 * Lists its object with the audio service while enabled; disabling the last one hands over to the
 * one before.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(AudioListener);

void AudioListener::OnEnable() {
    Use<Audio>().listeners.push_back(&Object());
}

void AudioListener::OnDisable() {
    std::erase(Use<Audio>().listeners, &Object());
}

}  // namespace hm
