#pragma once

#include <cstdint>

#include "platform/math/Color.h"

namespace hm {

/// A colour as stored in pictures and vertices; alpha is not multiplied in.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color) {
        const Vec4 scaled = clamp(color.Rgba(), 0.0f, 1.0f) * 255.0f + 0.5f;
        return {std::uint8_t(scaled.x), std::uint8_t(scaled.y), std::uint8_t(scaled.z),
                std::uint8_t(scaled.w)};
    }
    Color ToColor() const { return Color::From(Vec4(r, g, b, a) / 255.0f); }

    bool operator==(const Pixel&) const = default;
};

}  // namespace hm
