#include "platform/behaviour/MovementTask.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

/// Keeps away from the objects that carry one of `tags`. It succeeds if there is none, or as soon as any of
/// them is farther than `evadeDistance`; until then it evades the last.
class EvadePredators final : public MovementTask {
public:
    static void Describe(Fields<EvadePredators>& fields) {
        fields.Base<MovementTask>()
            .Field("evadeDistance", &EvadePredators::evadeDistance)
            .Field("lookAheadDistance", &EvadePredators::lookAheadDistance)
            .Field("target", &EvadePredators::target)
            .Field("zigZagAmount", &EvadePredators::zigZagAmount)
            .Field("turnChance", &EvadePredators::turnChance)
            .Field("turnAcceleration", &EvadePredators::turnAcceleration)
            .Field("tags", &EvadePredators::tags);
    }

private:
    /// A search by tag walks the whole scene, so it is not made in every tick.
    static constexpr float kSecondsBetweenSearches = 1;

    void OnStart() override { nextSearch = 0; }

    TaskStatus Steer(NavigationAgent& agent) override {
        if (Time::Now() >= nextSearch) FindPredators();
        const SceneObject* last = nullptr;
        for (SceneObject* predator : predators) {
            if (!predator || !predator->IsActive()) continue;
            target.Set(predator);
            if (distance(predator->Position(), Object().Position()) > evadeDistance.Get())
                return TaskStatus::Success;
            last = predator;
        }
        if (!last) return TaskStatus::Success;
        agent.SetDestination(EvasionPoint(last->Position()));
        return TaskStatus::Running;
    }

    void FindPredators() {
        nextSearch = Time::Now() + kSecondsBetweenSearches;
        predators.clear();
        for (const std::string& tag : tags) {
            for (SceneObject* found : FindAllWithTag(tag)) predators.emplace_back(found);
        }
    }

    Vec3 EvasionPoint(Vec3 targetPosition) const {
        const Vec3 away = Object().Position() - targetPosition;
        float acceleration = length(away) < lookAheadDistance.Get() ? -turnAcceleration : 1;
        if (zigZagAmount > 0 && Random::Range(0.0f, 1.0f) < turnChance) acceleration = -acceleration;
        return Object().Position() + Direction(away) * acceleration * lookAheadDistance.Get() +
               Object().Right() * zigZagAmount;
    }

    Shared<float> evadeDistance = 10;
    Shared<float> lookAheadDistance = 5;
    SharedObject target;
    float zigZagAmount = 0;
    float turnChance = 0.5f;
    /// Nearer than `lookAheadDistance` it doubles back past the predator by this factor; below 0 it bolts.
    float turnAcceleration = 1.5f;
    std::vector<std::string> tags;

    std::vector<Ref<SceneObject>> predators;
    double nextSearch = 0;
};

/// Runs from `target` until it is farther than `fleedDistance`. Where its way ends, that place becomes the
/// target.
class MyFlee final : public MovementTask {
public:
    static void Describe(Fields<MyFlee>& fields) {
        fields.Base<MovementTask>()
            .Field("fleedDistance", &MyFlee::fleedDistance)
            .Field("lookAheadDistance", &MyFlee::lookAheadDistance)
            .Field("target", &MyFlee::target);
    }

private:
    void OnAwake() override {
        MovementTask::OnAwake();
        newTarget = CreateObject("Place to flee from");
    }

    TaskStatus Steer(NavigationAgent& agent) override {
        if (!target.Get()) return TaskStatus::Failure;
        const Vec3 here = Object().Position();
        const Vec3 away = here - target.Get()->Position();
        if (length(away) > fleedDistance.Get()) return TaskStatus::Success;
        agent.SetDestination(here + Direction(away) * lookAheadDistance.Get());
        if (agent.HasEndedItsWay() && newTarget) {
            newTarget->SetPosition(here);
            target.Set(newTarget);
        }
        return TaskStatus::Running;
    }

    Shared<float> fleedDistance = 20;
    Shared<float> lookAheadDistance = 5;
    SharedObject target;
    Ref<SceneObject> newTarget;
};

HM_VARIANT(Task, EvadePredators);
HM_VARIANT(Task, MyFlee);

}  // namespace
}  // namespace hm
