/*
 * Draws numbers from a 64-bit state that advances by a fixed amount per draw, so equal seeds give
 * equal sequences. Ranges, points and identifiers all build on `Bits`. `Random` shares one
 * sequence as an engine service, which starts from seed 1 until `Seed` replaces it.
 */
#include "platform/core/Random.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/Engine.h"

namespace hm {

std::uint64_t RandomSequence::Bits() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomSequence::Range(float min, float max) {
    constexpr float kLargest = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and dividing by the largest such number lets both 0 and
    // 1 occur.
    const float value = min + (max - min) * (static_cast<float>(Bits() >> 40) / kLargest);
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

Vec3 RandomSequence::Range(Vec3 min, Vec3 max) {
    // Braces fix the order of the draws as x, y, z; function arguments would not.
    return Vec3{Range(min.x, max.x), Range(min.y, max.y), Range(min.z, max.z)};
}

int RandomSequence::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the span can exceed an int: -2000000000 to 2000000000 is 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec3 RandomSequence::InBall() {
    while (true) {
        // Points of the cube outside the ball are drawn again, which keeps the spread even.
        const Vec3 point = Range(Vec3(-1), Vec3(1));
        if (dot(point, point) <= 1) return point;
    }
}

void Random::Seed(std::uint64_t seed) {
    Sequence() = RandomSequence(seed);
}

RandomSequence& Random::Sequence() {
    return Use<RandomSequence>();
}

std::string Random::Identifier() {
    const std::uint64_t high = Sequence().Bits();
    const std::uint64_t low = Sequence().Bits();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xffff, low >> 48, low & 0xffffffffffff);
}

}  // namespace hm
