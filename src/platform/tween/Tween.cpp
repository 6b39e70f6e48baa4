/*
 * Keeps all tweens in one list that a step of the engine's Tweens phase advances. `tween::Run`
 * adds a state and hands back only its id, and each call on a handle looks the state up again, so
 * a handle to an ended tween finds nothing. The `Value` overloads pack their type into a `Vec4`
 * and end in `Run` too. A tween ends by having its target watch cleared, while its state stays in
 * the list until the sweep at the end of the step, so setters and completion calls can end tweens
 * while the list is being walked.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace hm {
namespace {

struct TweenState {
    // The watch doubles as the running flag: a tween that has ended and one whose target is gone
    // look the same.
    bool IsRunning() const { return target.IsAlive(); }

    void Rewind() {
        if (!IsRunning()) return;
        target = {};
        // Without a start value nothing has been written yet, so there is nothing to restore. An
        // overtaken tween leaves the value to the one that took over.
        if (start && !overtaken) motion.set(motion.at(*start, 0));
    }

    /// How far along the way it is, `passes` of its duration after its delay.
    float ShareAfter(double passes, bool done) const {
        // At the end `floor` would already name the next pass. Two passes of 1 s at 2 s give pass
        // 2 at share 0, a jump back to the start, so the end is taken as pass 1 at share 1.
        const double pass = done ? loops - 1 : std::floor(passes);
        const auto within = static_cast<float>(done ? 1 : passes - pass);
        // Odd passes run backwards: 1.25 passes are a quarter into pass 1, so share 0.75 is eased.
        const bool backwards = loopMode == LoopMode::BackAndForth && std::fmod(pass, 2) != 0;
        return Eased(easing, backwards ? 1 - within : within);
    }

    std::uint64_t id = 0;
    // Still there after `target` is cleared, and only compared, never followed.
    const Lifetime* targetAddress = nullptr;
    Watch target;  ///< Cleared when the tween ends.
    tween::Motion motion;
    float duration = 0;
    float delay = 0;
    Easing easing = Easing::OutQuad;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool realTime = false;
    // Empty until `From` gives it or `Begin` reads it.
    std::optional<Vec4> start;
    Watch completionOwner;
    std::function<void()> onComplete;
    double madeAt = 0;
    double madeAtReal = 0;
    bool begun = false;
    // A later tween has taken the channel: this one stops writing but still runs to its end and
    // completes.
    bool overtaken = false;
};

class Tweens {
public:
    Tweens() {
        Engine::Current().AddStep(Phase::Tweens, [this] {
            // The count is taken first, so a tween made by a callback waits for the next step.
            // Indexes stay good if such a tween makes the list grow, and the states themselves do
            // not move.
            for (size_t i = 0, count = all.size(); i < count; ++i) Advance(*all[i]);
            std::erase_if(all, [](const auto& tween) { return !tween->IsRunning(); });
        });
    }

    TweenState& Add() {
        all.push_back(std::make_unique<TweenState>());
        all.back()->id = ++lastId;
        return *all.back();
    }

    TweenState* Find(std::uint64_t id) const {
        // Ids only rise and the sweep keeps the order, so the list is sorted by id. Ids start at
        // 1, so the 0 of an empty handle is never found.
        const auto found = std::ranges::lower_bound(all, id, {}, [](const auto& tween) { return tween->id; });
        return found != all.end() && (*found)->id == id && (*found)->IsRunning() ? found->get() : nullptr;
    }

    std::vector<std::unique_ptr<TweenState>> all;  ///< In the order of their making.

private:
    void Advance(TweenState& tween) const {
        if (!tween.IsRunning() || (!tween.realTime && Time::IsHeld())) return;
        const double elapsed =
            (tween.realTime ? Time::RealNow() - tween.madeAtReal : Time::Now() - tween.madeAt) - tween.delay;
        // `elapsed` is negative during the delay.
        if (!Time::Reached(elapsed, 0)) return;
        if (!tween.begun) Begin(tween);

        const bool done =
            tween.loops != Tween::kEndless && Time::Reached(elapsed, tween.duration * tween.loops);
        // A duration of zero must not be divided by. Such a tween is done in its first step,
        // unless it is endless, and then it stays at share 0.
        const double passes = tween.duration > 0 ? std::max(elapsed, 0.0) / tween.duration : 0;
        if (!tween.overtaken) tween.motion.set(tween.motion.at(*tween.start, tween.ShareAfter(passes, done)));
        // The setter may have killed the tween, and then there is no completion call.
        if (!done || !tween.IsRunning()) return;
        // Cleared before the call, so the handle already reports the end inside it.
        tween.target = {};
        if (tween.completionOwner.IsAlive() && tween.onComplete) tween.onComplete();
    }

    void Begin(TweenState& tween) const {
        if (!tween.start) tween.start = tween.motion.get();
        for (const auto& other : all) {
            // What counts is the order of beginning, not of making: a tween with a long delay
            // overtakes one made after it that began sooner. `begun` is set only after this loop,
            // which keeps the tween from overtaking itself.
            if (other->begun && other->targetAddress == tween.targetAddress &&
                !tween.motion.channel.empty() && other->motion.channel == tween.motion.channel) {
                other->overtaken = true;
            }
        }
        tween.begun = true;
    }

    std::uint64_t lastId = 0;
};

template <class Change>
Tween Changed(std::uint64_t id, Change change) {
    // The change is skipped if the tween has ended, yet the same id comes back, so chained calls
    // need no check.
    if (TweenState* tween = Use<Tweens>().Find(id)) change(*tween);
    return Tween(id);
}

template <class T, class Pack, class Unpack>
Tween Straight(const Lifetime& target, std::string_view channel, std::function<T()> get,
               std::function<void(T)> set, T to, float seconds, Pack pack, Unpack unpack) {
    // The end value is packed once, when the tween is made, while the start is read when it
    // begins. `share` arrives already eased, so a plain mix is enough.
    return tween::Run(target, seconds,
                      {channel, [get = std::move(get), pack] { return pack(get()); },
                       [set = std::move(set), unpack](Vec4 value) { set(unpack(value)); },
                       [end = pack(to)](Vec4 start, float share) { return mix(start, end, share); }});
}

}  // namespace

Tween Tween::Delay(float seconds) const {
    return Changed(id, [&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::Ease(Easing easing) const {
    return Changed(id, [&](TweenState& tween) { tween.easing = easing; });
}

Tween Tween::Loops(int count, LoopMode mode) const {
    return Changed(id, [&](TweenState& tween) {
        // Any negative count means endless, and 0 becomes one pass.
        tween.loops = count < 0 ? kEndless : std::max(count, 1);
        tween.loopMode = mode;
    });
}

Tween Tween::RealTime(bool real) const {
    return Changed(id, [&](TweenState& tween) { tween.realTime = real; });
}

Tween Tween::From(Vec4 value) const {
    return Changed(id, [&](TweenState& tween) {
        tween.start = value;
        // Written now, even if a delay follows. `Begin` then keeps this start instead of reading
        // one.
        tween.motion.set(value);
    });
}

Tween Tween::OnComplete(const Lifetime& owner, std::function<void()> call) const {
    return Changed(id, [&](TweenState& tween) {
        tween.completionOwner = owner.MakeWatch();
        tween.onComplete = std::move(call);
    });
}

bool Tween::IsRunning() const {
    return Use<Tweens>().Find(id) != nullptr;
}

void Tween::Kill() const {
    Changed(id, [](TweenState& tween) { tween.target = {}; });
}

void Tween::Rewind() const {
    Changed(id, [](TweenState& tween) { tween.Rewind(); });
}

Tween tween::Run(const Lifetime& target, float seconds, Motion motion) {
    TweenState& tween = Use<Tweens>().Add();
    tween.targetAddress = &target;
    tween.target = target.MakeWatch();
    tween.motion = std::move(motion);
    tween.duration = std::max(seconds, 0.0f);
    // Both clocks are noted because `RealTime` can be chosen after the tween is made.
    tween.madeAt = Time::Now();
    tween.madeAtReal = Time::RealNow();
    return Tween(tween.id);
}

Tween tween::Value(const Lifetime& target, std::string_view channel, std::function<float()> get,
                   std::function<void(float)> set, float to, float seconds) {
    return Straight(
        target, channel, std::move(get), std::move(set), to, seconds,
        [](float value) { return Vec4(value, 0, 0, 0); }, [](Vec4 value) { return value.x; });
}

Tween tween::Value(const Lifetime& target, std::string_view channel, std::function<Vec2()> get,
                   std::function<void(Vec2)> set, Vec2 to, float seconds) {
    return Straight(
        target, channel, std::move(get), std::move(set), to, seconds,
        [](Vec2 value) { return Vec4(value, 0, 0); }, [](Vec4 value) { return Vec2(value); });
}

Tween tween::Value(const Lifetime& target, std::string_view channel, std::function<Vec3()> get,
                   std::function<void(Vec3)> set, Vec3 to, float seconds) {
    return Straight(
        target, channel, std::move(get), std::move(set), to, seconds,
        [](Vec3 value) { return Vec4(value, 0); }, [](Vec4 value) { return Vec3(value); });
}

Tween tween::Value(const Lifetime& target, std::string_view channel, std::function<Color()> get,
                   std::function<void(Color)> set, Color to, float seconds) {
    return Straight(
        target, channel, std::move(get), std::move(set), to, seconds,
        [](Color value) { return value.Rgba(); }, &Color::From);
}

void tween::Kill(const Lifetime& target) {
    // Nothing is erased here, so a callback may call this in the middle of a step.
    for (const auto& tween : Use<Tweens>().all) {
        if (tween->target.Watches(target)) tween->target = {};
    }
}

void tween::KillAll() {
    for (const auto& tween : Use<Tweens>().all) tween->target = {};
}

void tween::Rewind(const Lifetime& target) {
    // Newest first, so that each value ends where the oldest of its running tweens found it.
    const auto& all = Use<Tweens>().all;
    for (size_t i = all.size(); i-- > 0;) {
        if (!all[i]->target.Watches(target)) continue;
        // An overtaken tween would otherwise skip its write. If the older one began at 0 and the
        // newer at 3, the value goes to 3 and then to 0.
        all[i]->overtaken = false;
        all[i]->Rewind();
    }
}

bool tween::IsRunning(const Lifetime& target) {
    return std::ranges::any_of(Use<Tweens>().all,
                               [&](const auto& tween) { return tween->target.Watches(target); });
}

bool tween::IsUnderway(const Lifetime& target) {
    return std::ranges::any_of(Use<Tweens>().all, [&](const auto& tween) {
        return tween->target.Watches(target) && tween->begun && !tween->overtaken &&
               tween->loops != Tween::kEndless;
    });
}

bool tween::IsWriting(const Lifetime& target, std::string_view channel) {
    // `begun` is set by the step, so this turns true in the first step after the delay. Endless
    // tweens count here, unlike in `IsUnderway`.
    return std::ranges::any_of(Use<Tweens>().all, [&](const auto& tween) {
        return tween->target.Watches(target) && tween->begun && !tween->overtaken &&
               tween->motion.channel == channel;
    });
}

}  // namespace hm
