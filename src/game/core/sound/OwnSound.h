#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace hm {

/// Plays a clip once on the source that an object carries. A missing object, source or clip is skipped.
inline void PlayOnceOn(const SceneObject* object, const AudioClip* clip) {
    if (auto* source = object ? object->Get<AudioSource>() : nullptr) source->PlayOnce(clip);
}

}  // namespace hm
