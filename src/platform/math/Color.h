#pragma once

#include "platform/math/Math.h"

namespace hm {

/// A colour as displayed, each channel from 0 to 1, alpha not multiplied in. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color Mix(Color from, Color to, float share) {
    return Color::From(mix(from.Rgba(), to.Rgba(), share));
}

}  // namespace hm
