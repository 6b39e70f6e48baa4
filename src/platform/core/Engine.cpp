#include "platform/core/Engine.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace hm {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine() {
    if (current) log::Fatal("a second engine was started");
    current = this;
    Use<Time>();
}

Engine::~Engine() {
    Run(Phase::Shutdown);
    while (!serviceDeleters.empty()) {
        const auto deleter = serviceDeleters.back();
        serviceDeleters.pop_back();
        deleter();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) log::Fatal("no engine is running");
    return *current;
}

void Engine::RunFrame(float realSeconds) {
    Time& time = Use<Time>();
    time.BeginFrame(realSeconds);
    Run(Phase::Input);
    Run(Phase::Controls);
    // After the input, so that a press which stops game time stops it for this very frame.
    time.AdvanceGameTime();
    Run(Phase::Start);
    while (time.BeginPhysicsStep()) {
        Run(Phase::PhysicsStep);
        Run(Phase::Physics);
        Run(Phase::PhysicsCalls);
    }
    for (int phase = static_cast<int>(Phase::Interpolate); phase < static_cast<int>(Phase::Shutdown);
         ++phase) {
        Run(static_cast<Phase>(phase));
    }
}

void Engine::AddStep(Phase phase, std::function<void()> step) {
    steps[static_cast<size_t>(phase)].push_back(std::make_unique<std::function<void()>>(std::move(step)));
}

void Engine::Run(Phase phase) {
    // By position: a step may make a service, which adds steps of its own.
    const auto& list = steps[static_cast<size_t>(phase)];
    for (size_t i = 0; i < list.size(); ++i) (*list[i])();
}

}  // namespace hm
