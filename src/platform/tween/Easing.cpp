/*
 * Maps a share of time to a share of the way. `Eased` settles both ends itself and uses the curves
 * only in between; the Out curves mirror the In curves by working on the time that is left.
 */
#include "platform/tween/Easing.h"

#include <cmath>

#include "platform/math/Math.h"

namespace hm {
namespace {

// Negative until t = 1.7 / 2.7, about 0.63, with its lowest point near -0.1 at t = 0.42.
float InBack(float t) {
    constexpr float kPull = 1.7f;
    return t * t * ((kPull + 1) * t - kPull);
}

/// A fall and three ever smaller hops, each half as long as the one before.
float OutBounce(float t) {
    // Time is scaled so that the fall takes 1 and the hops 1, 0.5 and 0.25, together 2.75.
    float x = t * 2.75f;
    if (x < 1) return x * x;
    x -= 1;
    float half = 0.5f;
    // Takes off whole hops until `x` lies within the current one, whose dip is `half` squared. For
    // t = 0.5, x is 0.375 in the first hop: 1 - 0.25 + 0.125 * 0.125 = 0.765625.
    for (; x > 2 * half && half > 0.2f; half /= 2) x -= 2 * half;
    return 1 - half * half + (x - half) * (x - half);
}

}  // namespace

float Eased(Easing easing, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::InQuad: return t * t;
        case Easing::OutQuad: return 1 - rest * rest;
        case Easing::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Easing::InCubic: return t * t * t;
        case Easing::OutCubic: return 1 - rest * rest * rest;
        case Easing::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
        case Easing::InSine: return 1 - std::cos(t * kPi / 2);
        case Easing::OutSine: return std::sin(t * kPi / 2);
        case Easing::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Easing::InBack: return InBack(t);
        case Easing::OutBack: return 1 - InBack(rest);
        case Easing::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace hm
