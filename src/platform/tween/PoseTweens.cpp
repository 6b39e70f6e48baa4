/*
 * Builds tweens that move, turn, scale and shake a scene object. Each public function picks a
 * getter and setter pair and hands it to a helper, which starts the tween through `Run` or
 * `Value`. A motion reads its start with the getter, works out a value from that start and the
 * share covered, and writes it back with the setter. Values travel as `Vec4`, so vectors and
 * quaternions take the same path. The closures refer to the object itself, so they must not be
 * called after it is gone.
 */
#include "platform/tween/PoseTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Random.h"

namespace hm::tween {
namespace {

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

// Leaves the last member, `at`, empty: the caller must fill it in before the motion goes to `Run`.
Motion Of(SceneObject& object, std::string_view channel, Getter get, Setter set) {
    return {channel,
            [&object, get] { return Vec4((object.*get)(), 0); },
            [&object, set](Vec4 value) { (object.*set)(value); },
            {}};
}

Tween Straight(SceneObject& object, Motion motion, Vec3 to, float seconds) {
    // The share is not clamped, so an easing that overshoots carries the value past `to` and back.
    motion.at = [to](Vec4 start, float share) { return mix(start, Vec4(to, 0), share); };
    return Run(object, seconds, std::move(motion));
}

// `axis` must be 0, 1 or 2, as it indexes both the channel names and the vector. Each axis has a
// channel of its own, apart from `kPosition`.
Tween Coordinate(SceneObject& object, Getter get, Setter set, int axis, float to, float seconds) {
    constexpr std::string_view kChannels[] = {"x", "y", "z"};
    return Value(
        object, kChannels[axis], [&object, get, axis] { return (object.*get)()[axis]; },
        [&object, get, set, axis](float value) {
            // Reads the whole vector afresh on each step, so that what others did to the other two
            // axes meanwhile is kept.
            Vec3 position = (object.*get)();
            position[axis] = value;
            (object.*set)(position);
        },
        to, seconds);
}

Tween Angles(SceneObject& object, Motion motion, Vec3 to, float seconds, Turn turn) {
    // Goes through the plain numbers: from 350 to 10 the angle runs down through all 340 between
    // them.
    if (turn == Turn::Whole) return Straight(object, std::move(motion), to, seconds);
    motion.at = [to](Vec4 start, float share) {
        // Ends on the very numbers asked for; start plus difference could give the same angle
        // under another number, or miss it by rounding.
        if (share == 1) return Vec4(to, 0);
        for (int axis = 0; axis < 3; ++axis) start[axis] += DeltaAngle(start[axis], to[axis]) * share;
        return start;
    };
    return Run(object, seconds, std::move(motion));
}

// Must list the parts in the order in which `Unpack` reads them; the `Quat` constructor there
// takes w first.
Vec4 Pack(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

Quat Unpack(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

Tween Arc(SceneObject& object, Quat (SceneObject::*get)() const, void (SceneObject::*set)(Quat), Quat to,
          float seconds) {
    // Uses the same channel as the turns by Euler angles. The result is normalized so that the
    // setter gets a unit quaternion despite rounding.
    return Run(object, seconds,
               {kRotation, [&object, get] { return Pack((object.*get)()); },
                [&object, set](Vec4 value) { (object.*set)(Unpack(value)); },
                [to](Vec4 start, float share) { return Pack(normalize(slerp(Unpack(start), to, share))); }});
}

/// A line through points, measured so that it can be walked at a steady speed.
class Route {
public:
    // The start becomes the first point, so the line begins where the object stands. With no
    // further points the route is that single point, and `At` gives it for any share.
    Route(Vec3 start, std::vector<Vec3> through, bool curved) {
        through.insert(through.begin(), start);
        const int last = static_cast<int>(through.size()) - 1;
        // A curved stretch is cut into 16 straight pieces, a straight one stays whole. Three
        // points to pass thus give 1 + 3 * 16 = 49 stored points when curved, 4 otherwise.
        const int pieces = curved ? 16 : 1;
        Add(start);
        for (int i = 0; i < last; ++i) {
            // The curve between b and c also needs the neighbours a and d. At either end of the
            // line there is none, so the end point stands in for it.
            const Vec3 a = through[std::max(i - 1, 0)], b = through[i], c = through[i + 1],
                       d = through[std::min(i + 2, last)];
            for (int piece = 1; piece < pieces; ++piece) {
                // A Catmull-Rom spline.
                const float t = static_cast<float>(piece) / static_cast<float>(pieces);
                Add(b +
                    0.5f * t *
                        (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
            }
            // Adds the given point itself and not a computed one, so the route passes through it
            // exactly.
            Add(c);
        }
    }

    Vec3 At(float share) const {
        // Clamped, so an easing that overshoots waits at the end of the route instead of leaving
        // it.
        const float along = Clamp01(share) * lengths.back();
        // Finds the first stored length beyond `along`. It is strictly greater than the one
        // before, so the division below never meets a zero, even where points coincide. With
        // lengths 0, 3 and 7 a share of 0.5 gives 3.5, which is 0.5 / 4 = 0.125 of the way from
        // the second point to the third.
        const size_t next = std::ranges::upper_bound(lengths, along) - lengths.begin();
        if (next == points.size()) return points.back();
        return mix(points[next - 1], points[next],
                   (along - lengths[next - 1]) / (lengths[next] - lengths[next - 1]));
    }

private:
    // Keeps `lengths[i]` the distance walked up to `points[i]`. The length goes in first, while
    // `points.back()` is still the previous point.
    void Add(Vec3 point) {
        lengths.push_back(points.empty() ? 0 : lengths.back() + distance(points.back(), point));
        points.push_back(point);
    }

    std::vector<Vec3> points;
    std::vector<float> lengths;
};

/// The tween's value is the offset; each new one replaces the one before in the object's pose.
Tween Shake(SceneObject& object, Getter get, Setter set, Vec3 strength, float seconds, ShakeStyle style) {
    constexpr float kMostSwings = 10000;
    // At least two swings, so that there is an offset between the resting ends; the upper bound
    // limits the table and keeps the conversion to int in range.
    const int swings = static_cast<int>(std::clamp(seconds * style.frequency, 2.0f, kMostSwings));
    // The first and last entries stay zero, so the shake starts and ends at rest.
    std::vector<Vec3> offsets(swings + 1, Vec3(0));
    for (int i = 1; i < swings; ++i) {
        // With ten swings the size falls from 1 at the first offset to 0.2 at the ninth.
        const float size = style.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(swings) : 1;
        for (int axis = 0; axis < 3; ++axis) {
            // Mostly to the other side than the last swing, which reads as a shake and not as a drift.
            const float side = offsets[i - 1][axis] > 0 ? -1 : 1;
            offsets[i][axis] = strength[axis] * size * side * Random::Range(0.4f, 1.0f);
        }
    }
    // No channel: shakes add up, and one that was overtaken would leave its offset behind.
    return Run(object, seconds,
               {{},
                [] { return Vec4(0); },
                [&object, get, set, applied = Vec3(0)](Vec4 offset) mutable {
                    (object.*set)((object.*get)() - applied + Vec3(offset));
                    // Remembered so that the next step takes off just this shake's own part. Going
                    // from offset 2 to -1 shifts the object by -3, and whatever else moved it in
                    // between is kept.
                    applied = offset;
                },
                [offsets = std::move(offsets), swings](Vec4, float share) {
                    const float position = Clamp01(share) * static_cast<float>(swings);
                    // At share 1 the position equals `swings`, which has no entry after it; the
                    // last swing is used instead, with `within` at 1, and gives the closing zero.
                    const int swing = std::min(static_cast<int>(position), swings - 1);
                    // Eases each swing by itself, slowing down at every offset, which is why the
                    // tween as a whole runs linearly. With ten swings, share 0.25 is position 2.5,
                    // midway between offsets 2 and 3.
                    const float within = Eased(Easing::InOutSine, position - static_cast<float>(swing));
                    return Vec4(mix(offsets[swing], offsets[swing + 1], within), 0);
                }})
        .Ease(Easing::Linear);
}

}  // namespace

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, Of(object, kPosition, &SceneObject::Position, &SceneObject::SetPosition), to,
                    seconds);
}

// Shares the channel `kPosition` with `Move` and `Path`, though it works on the local position.
Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object,
                    Of(object, kPosition, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition), to,
                    seconds);
}

Tween LocalMoveAxis(SceneObject& object, int axis, float to, float seconds) {
    return Coordinate(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, to, seconds);
}

Tween Rotate(SceneObject& object, Vec3 to, float seconds, Turn turn) {
    return Angles(object, Of(object, kRotation, &SceneObject::Euler, &SceneObject::SetEuler), to, seconds,
                  turn);
}

Tween LocalRotate(SceneObject& object, Vec3 to, float seconds, Turn turn) {
    return Angles(object, Of(object, kRotation, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler), to,
                  seconds, turn);
}

Tween Rotate(SceneObject& object, Quat to, float seconds) {
    return Arc(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, seconds);
}

Tween LocalRotate(SceneObject& object, Quat to, float seconds) {
    return Arc(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, seconds);
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, Of(object, "scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale), to,
                    seconds);
}

Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds, PathStyle style) {
    Motion motion = Of(object, kPosition, &SceneObject::Position, &SceneObject::SetPosition);
    motion.at = [&object, points = std::move(points), style, route = std::shared_ptr<Route>()](
                    Vec4 start, float share) mutable {
        // Built on the first call, since only then is the start known. Later calls walk the same
        // route and ignore `start`.
        if (!route) route = std::make_shared<Route>(start, points, style.curved);
        constexpr float kLookAhead = 0.01f;
        // The direction from a little behind to a little ahead, which smooths corners. `At` clamps
        // both shares, so at the ends it looks along the first or last hundredth of the route.
        const Vec3 heading = route->At(share + kLookAhead) - route->At(share - kLookAhead);
        // Without a direction, as on a route of no length, the object keeps its rotation. The turn
        // is made here directly and not through the channel `kRotation`.
        if (style.faceAhead && heading != Vec3(0)) object.SetRotation(LookRotation(heading));
        return Vec4(route->At(share), 0);
    };
    return Run(object, seconds, std::move(motion));
}

// Works on the local position, so a parent that moves meanwhile carries the shake along.
Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, ShakeStyle style) {
    return Shake(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, strength, seconds,
                 style);
}

Tween ShakeRotation(SceneObject& object, Vec3 strength, float seconds, ShakeStyle style) {
    return Shake(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, strength, seconds, style);
}

}  // namespace hm::tween
