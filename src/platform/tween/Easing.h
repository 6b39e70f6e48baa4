#pragma once

namespace hm {

enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,   ///< Draws back a little before it sets off.
    OutBack,  ///< Overshoots a little.
    OutBounce,
};

/// The share of the way covered at the share `t` of the time; exactly 0 at 0 and 1 at 1.
float Eased(Easing easing, float t);

}  // namespace hm
