#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace hm::synth {

/// One take of a clip, as mono samples at the mixer's rate. It starts and ends at rest; a loop's end runs on
/// into its start. Name and take seed the noise, so the same recipe always gives the same sound.
std::vector<float> Synthesise(const AudioClip& clip, int take);

}  // namespace hm::synth
