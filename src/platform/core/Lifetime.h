#pragma once

#include <utility>

namespace hm {

/// Sees whether a `Lifetime` still lasts, without keeping it alive. Main thread only.
class Watch {
public:
    Watch() = default;
    Watch(const Watch& other) : Watch(other.state) {}
    Watch(Watch&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Watch() {
        if (state) Release();
    }

    bool IsAlive() const { return state && state->alive; }
    bool Watches(const class Lifetime& lifetime) const;

private:
    friend class Lifetime;

    struct State {
        int watchers = 0;
        bool alive = true;
    };

    explicit Watch(State* watched) : state(watched) {
        if (state) ++state->watchers;
    }
    void Release();

    State* state = nullptr;
};

/// The span of time for which something exists. Subscriptions, delayed calls, routines, tweens and `Ref`s
/// are tied to one and end with it. Scene objects and components are lifetimes; other classes derive from
/// it or hold one.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { EndTies(); }

    Watch MakeWatch() const;
    /// Ends everything that is tied to this lifetime so far.
    void EndTies();

private:
    friend class Watch;

    mutable Watch self;
};

/// The lifetime of a value that may be copied: a copy or a move has a lifetime of its own, so that a watch
/// ends with the very object that it was made from.
class OwnLifetime : public Lifetime {
public:
    OwnLifetime() = default;
    // Never throws, so that containers move what holds one rather than copy it.
    // NOLINTNEXTLINE(readability-redundant-member-init): -Wextra wants the base named in a copy constructor.
    OwnLifetime(const OwnLifetime&) noexcept : Lifetime() {}
    OwnLifetime& operator=(const OwnLifetime&) noexcept { return *this; }
    ~OwnLifetime() = default;
};

inline bool Watch::Watches(const Lifetime& lifetime) const {
    return state && state == lifetime.self.state;
}

}  // namespace hm
