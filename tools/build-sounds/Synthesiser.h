#pragma once

#include <vector>

#include "Recipe.h"

namespace hm::synth {

/// Mono samples at the mixer's rate. A clip starts and ends at rest; a loop's end runs on into its start. The
/// recipe's name seeds its noise, so the same recipe always gives the same sound.
std::vector<float> Synthesise(const Recipe& recipe);

}  // namespace hm::synth
