#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Math.h"

namespace hm {

/// A sequence of random numbers that is the same on every machine. The game draws from `Random`; a
/// sequence of its own suits what must come out the same whatever the run, such as a model's roughness.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Bits();
    /// Within [min, max].
    float Range(float min, float max);
    Vec3 Range(Vec3 min, Vec3 max);
    /// Within [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// A point inside the ball of radius 1.
    Vec3 InBall();

private:
    std::uint64_t state;
};

/// The one seeded source of the run's randomness.
namespace Random {

void Seed(std::uint64_t seed);
RandomSequence& Sequence();

/// Within [min, max].
inline float Range(float min, float max) {
    return Sequence().Range(min, max);
}

inline Vec3 Range(Vec3 min, Vec3 max) {
    return Sequence().Range(min, max);
}

/// Within [min, max); `min` when the range is empty.
inline int Range(int min, int max) {
    return Sequence().Range(min, max);
}

/// One element of `list`; an empty value (null, for pointers and references) when it has none.
template <class List>
typename List::value_type Pick(const List& list) {
    if (list.empty()) return {};
    return list[Range(0, static_cast<int>(list.size()))];
}

/// An identifier in the 36-character hyphenated hexadecimal form.
std::string Identifier();

}  // namespace Random
}  // namespace hm
