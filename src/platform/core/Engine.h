#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace hm {

/// The parts of a frame, in order.
enum class Phase {
    Input,         ///< Devices are read.
    Controls,      ///< Widgets and touch controls take the input.
    Start,         ///< `Component::OnStart`. Game time has advanced from here on.
    PhysicsStep,   ///< `Component::OnPhysicsStep`. This and the next two repeat for each physics step.
    Physics,       ///< The simulation and its contacts.
    PhysicsCalls,  ///< Calls delayed on the physics timeline.
    Interpolate,   ///< Poses between two physics steps.
    Frame,         ///< `Component::OnFrame`.
    Routines,
    DelayedCalls,
    Tweens,
    Animation,
    Camera,
    LateFrame,  ///< `Component::OnLateFrame`.
    Layout,
    Sound,
    Draw,
    EndOfFrame,
    Destruction,
    SceneChange,
    Shutdown,  ///< Not part of a frame: runs once, while every service still exists.
};

/// Runs frames and owns the services. One exists at a time; a new one starts from nothing.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    /// Runs one frame that took `realSeconds`.
    void RunFrame(float realSeconds);
    /// Has `step` called in `phase` from now on. Services do this when they are made.
    void AddStep(Phase phase, std::function<void()> step);

    /// Asks the program to end after this frame.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    int targetFrameRate = 60;  ///< Frames a second that the program's loop aims at.

private:
    template <class T>
    friend T& Provide(std::unique_ptr<T> service);

    void Run(Phase phase);

    std::array<std::vector<std::unique_ptr<std::function<void()>>>, static_cast<size_t>(Phase::Shutdown) + 1>
        steps;
    std::vector<void (*)()> serviceDeleters;
    bool quitRequested = false;
};

namespace detail {
template <class T>
inline T* service = nullptr;
}

/// Hands a service to the engine, which destroys its services in the reverse order of their arrival. Name
/// the interface when providing a backend: `Provide<Physics>(std::make_unique<BulletPhysics>())`.
template <class T>
T& Provide(std::unique_ptr<T> service) {
    delete detail::service<T>;
    detail::service<T> = service.release();
    Engine::Current().serviceDeleters.push_back([] {
        delete detail::service<T>;
        detail::service<T> = nullptr;
    });
    return *detail::service<T>;
}

/// The service of this type, or null when there is none.
template <class T>
T* Provided() {
    return detail::service<T>;
}

/// The service of this type, made on first use.
template <class T>
T& Use() {
    return detail::service<T> ? *detail::service<T> : Provide(std::make_unique<T>());
}

}  // namespace hm
