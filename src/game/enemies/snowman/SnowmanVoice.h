#pragma once

#include "platform/audio/AudioSource.h"

namespace hm {

enum class Playing { Once, Looped };

/// Makes `clip` the sound of a snowman's one source, in place of the last. A missing source is skipped.
inline void PlaySnowmanSound(AudioSource* source, const AudioClip* clip, Playing playing) {
    if (!source) return;
    source->SetLoop(playing == Playing::Looped);
    source->SetClip(clip);
    source->Play();
}

}  // namespace hm
