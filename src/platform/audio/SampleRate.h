#pragma once

namespace hm {

/// Samples a second, of every clip and of the mixer's output.
inline constexpr int kSampleRate = 32000;

}  // namespace hm
