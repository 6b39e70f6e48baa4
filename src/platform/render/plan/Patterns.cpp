#include "platform/render/plan/Patterns.h"

#include <algorithm>
#include <array>

#include "platform/geometry/Dice.h"

namespace hm {
namespace {

float Fade(float from, float to, float at) {
    return 1 - smoothstep(from, to, at);
}

float Mottle(Vec2 at) {
    const Dice dice(7);
    return dice.Noise(at) * 0.6f + dice.Noise(at * 2.3f) * 0.27f + dice.Noise(at * 5.1f) * 0.13f;
}

/// `at` runs from -1 to 1, with y up.
Color Sample(Pattern pattern, Vec2 at) {
    const float radius = length(at);
    const float inner = std::max(1 - radius, 0.0f);
    switch (pattern) {
        case Pattern::Dot: return kWhite.WithAlpha(Fade(0.35f, 0.95f, radius));
        case Pattern::Halo: return kWhite.WithAlpha(inner * inner * (0.45f + 0.55f * inner * inner));
        case Pattern::Puff:
            return kWhite.WithAlpha(Fade(0.1f, 0.97f, radius) *
                                    Clamp01(0.55f + Mottle(at * 2.4f) + inner * 0.3f));
        case Pattern::Flame: {
            const float width = mix(0.85f, 0.1f, Clamp01(at.y * 0.5f + 0.5f));
            return kWhite.WithAlpha(Fade(0.45f, 0.97f, length(Vec2(at.x / width, at.y))));
        }
        case Pattern::Star:
            return kWhite.WithAlpha(
                Fade(0.45f, 0.98f, std::sqrt(std::abs(at.x)) + std::sqrt(std::abs(at.y))) +
                inner * inner * inner * 0.5f);
        case Pattern::Moon: {
            const float disc = Fade(0.29f, 0.31f, radius);
            const float grey = 1 - 0.22f * disc * smoothstep(-0.1f, 0.35f, Mottle(at * 8.0f));
            return {grey, grey, grey, std::max(disc, 0.62f * inner * inner * std::sqrt(inner))};
        }
        case Pattern::Stripes: {
            const float grey = 0.5f + 0.5f * std::abs(std::sin((at.x + at.y) * kPi));
            return {grey, grey, grey, 1};
        }
        case Pattern::None: break;
    }
    return kWhite;
}

/// A regular octagon round a disc of this radius.
constexpr std::array<Vec2, 8> Octagon(float radius) {
    // The corners lie at 22.5 degrees either side of the axes, 1 / cos(22.5 degrees) times further out.
    const float along = radius, across = radius * 0.41421357f;
    return {{{-across, -along},
             {-along, -across},
             {-along, across},
             {-across, along},
             {across, along},
             {along, across},
             {along, -across},
             {across, -along}}};
}

constexpr std::array<Vec2, 4> kSquare{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
// Each reaches a little past the last texel that is not clear, so that filtering loses none of the rim.
constexpr auto kDotOutline = Octagon(0.98f);
constexpr auto kPuffOutline = Octagon(1);
constexpr auto kHaloOutline = Octagon(0.97f);
constexpr auto kStarOutline = Octagon(1);
/// Wide at the foot and narrowing to a tip. A flame card covers much of the screen in a fire, so this hugs
/// the tongue as closely as eight corners can.
constexpr std::array<Vec2, 8> kFlameOutline{{{-0.165f, -0.975f},
                                             {-0.54f, -0.79f},
                                             {-0.54f, -0.08f},
                                             {-0.055f, 0.945f},
                                             {0.055f, 0.945f},
                                             {0.54f, -0.08f},
                                             {0.54f, -0.79f},
                                             {0.165f, -0.975f}}};

}  // namespace

std::span<const Vec2> Outline(Pattern pattern) {
    switch (pattern) {
        case Pattern::Dot: return kDotOutline;
        case Pattern::Halo: return kHaloOutline;
        case Pattern::Star: return kStarOutline;
        case Pattern::Puff: return kPuffOutline;
        case Pattern::Flame: return kFlameOutline;
        case Pattern::None:
        case Pattern::Moon:
        case Pattern::Stripes: break;
    }
    return kSquare;
}

int PatternSide(Pattern pattern) {
    return pattern == Pattern::None ? 0 : pattern == Pattern::Moon ? 256 : 64;
}

Picture PaintPattern(Pattern pattern) {
    if (pattern == Pattern::None) return {};
    const int side = PatternSide(pattern);
    Picture picture(side, side);
    const std::span<Pixel> pixels = picture.Edit();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 at = (Vec2(x, side - 1 - y) + 0.5f) * (2.0f / float(side)) - 1.0f;
            pixels[std::size_t(y) * side + x] = Pixel::From(Sample(pattern, at));
        }
    }
    return picture;
}

}  // namespace hm
