#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/math/Color.h"
#include "platform/tween/Easing.h"

namespace hm {

enum class LoopMode { Restart, BackAndForth };

/// A handle to a value changing over time. Dropping the handle leaves the tween running; on a tween that has
/// ended, and on an empty handle, every operation does nothing.
///
/// A tween eases out quadratically in game time unless told otherwise, and reads its start value when its
/// delay ends. It outlives its target's deactivation, but not its target.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    explicit Tween(std::uint64_t tweenId) : id(tweenId) {}

    Tween Delay(float seconds) const;
    Tween Ease(Easing easing) const;
    /// `count` passes in all, or `kEndless`.
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Goes on while game time is held.
    Tween RealTime(bool real = true) const;
    /// Starts from this value, which is set at once, instead of the current one.
    Tween From(float value) const { return From(Vec4(value, 0, 0, 0)); }
    Tween From(Vec2 value) const { return From(Vec4(value, 0, 0)); }
    Tween From(Vec3 value) const { return From(Vec4(value, 0)); }
    Tween From(Color value) const { return From(value.Rgba()); }
    Tween From(Vec4 value) const;
    /// Calls `call` at the end, if `owner` still lasts.
    Tween OnComplete(const Lifetime& owner, std::function<void()> call) const;

    bool IsRunning() const;
    /// Stops where it is, without the completion call.
    void Kill() const;
    /// Restores the start value and stops, without the completion call.
    void Rewind() const;

private:
    std::uint64_t id = 0;
};

namespace tween {

/// The general form, for new kinds of tween. Up to four numbers travel in a `Vec4`.
struct Motion {
    /// Names the value among its target's. When a tween begins, earlier ones with the same target and a
    /// channel that is not empty and equal to its own stop writing; they still complete on time.
    std::string_view channel;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    /// The value at an eased share of the way, given the start value.
    std::function<Vec4(Vec4 start, float share)> at;
};

Tween Run(const Lifetime& target, float seconds, Motion motion);

/// Tweens a plain value through a getter and a setter, which are called only while `target` lasts.
Tween Value(const Lifetime& target, std::string_view channel, std::function<float()> get,
            std::function<void(float)> set, float to, float seconds);
Tween Value(const Lifetime& target, std::string_view channel, std::function<Vec2()> get,
            std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween Value(const Lifetime& target, std::string_view channel, std::function<Vec3()> get,
            std::function<void(Vec3)> set, Vec3 to, float seconds);
Tween Value(const Lifetime& target, std::string_view channel, std::function<Color()> get,
            std::function<void(Color)> set, Color to, float seconds);

/// These act on every tween of a target.
void Kill(const Lifetime& target);
void Rewind(const Lifetime& target);
bool IsRunning(const Lifetime& target);
/// Whether a tween on that channel of the target is past its delay.
bool IsWriting(const Lifetime& target, std::string_view channel);
/// Whether a tween that will end is changing the target now: past its delay and not overtaken.
bool IsUnderway(const Lifetime& target);
/// Kills every tween of every target.
void KillAll();

}  // namespace tween
}  // namespace hm
