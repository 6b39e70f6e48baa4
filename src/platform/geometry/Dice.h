#pragma once

#include <cstdint>

#include "platform/math/Math.h"

namespace hm {

/// Repeatable chance for looks: the same seed always throws the same numbers. It is apart from the game's
/// random source, so that what is drawn, or whether anything is, never changes a run.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(Scramble(seed)) {}

    /// Dice of their own for the thing numbered `index`, or for a place.
    Dice For(std::uint32_t index) const { return Dice(state ^ Scramble(index + kStride)); }
    Dice For(Vec3 place) const {
        const glm::ivec3 millimetres = glm::round(place * 1000.0f);
        return For(millimetres.x).For(millimetres.y).For(millimetres.z);
    }

    /// Within [0, 1).
    float Unit() {
        state += kStride;
        return float(Scramble(state) >> 8) / float(1 << 24);
    }
    /// Within [-1, 1).
    float Signed() { return Unit() * 2 - 1; }
    float Within(Vec2 range) { return mix(range.x, range.y, Unit()); }
    /// Within the cube from -1 to 1.
    Vec3 InCube() { return Vec3{Signed(), Signed(), Signed()}; }

    /// Smooth noise within [-1, 1] whose features are about one unit wide.
    float Noise(Vec2 place) const {
        const glm::ivec2 cell = glm::floor(place);
        const Vec2 share = smoothstep(0.0f, 1.0f, place - Vec2(cell));
        const auto corner = [&](int x, int y) { return For(cell.x + x).For(cell.y + y).Signed(); };
        return mix(mix(corner(0, 0), corner(1, 0), share.x), mix(corner(0, 1), corner(1, 1), share.x),
                   share.y);
    }

private:
    static constexpr std::uint32_t kStride = 0x9e3779b9;

    static std::uint32_t Scramble(std::uint32_t bits) {
        bits = (bits ^ (bits >> 16)) * 0x7feb352d;
        bits = (bits ^ (bits >> 15)) * 0x846ca68b;
        return bits ^ (bits >> 16);
    }

    std::uint32_t state;
};

}  // namespace hm
