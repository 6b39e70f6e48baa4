#include "platform/behaviour/MovementTask.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Physics.h"

namespace hm {
namespace {

/// Goes to `target`, following it, or without one to `position`. Fails where the way ends short of it.
class Seek final : public MovementTask {
public:
    static void Describe(Fields<Seek>& fields) {
        fields.Base<MovementTask>().Field("target", &Seek::target).Field("position", &Seek::position);
    }

private:
    TaskStatus Steer(NavigationAgent& agent) override {
        if (target.IsBound() && !target.Get()) return TaskStatus::Failure;
        const Vec3 goal = target.Get() ? target.Get()->Position() : position.Get();
        if (agent.IsWithin(goal, arriveDistance)) return TaskStatus::Success;
        agent.SetDestination(goal);
        return agent.HasEndedItsWay() ? TaskStatus::Failure : TaskStatus::Running;
    }

    SharedObject target;
    Shared<Vec3> position;
};

/// Goes to one of `waypoints`, drawn from those within `range` or else the nearest, and succeeds there. The
/// one just visited is left out if there is another; after an interruption it makes for the same one again,
/// or for the one that its agent has meanwhile been sent to.
class Patrol final : public MovementTask {
public:
    static void Describe(Fields<Patrol>& fields) {
        fields.Base<MovementTask>()
            .Field("waypoints", &Patrol::waypoints)
            .Field("range", &Patrol::range, Positive);
    }

private:
    TaskStatus Steer(NavigationAgent& agent) override {
        if (!next) next = Choose();
        if (!next) return TaskStatus::Failure;
        steered = true;
        agent.SetDestination(next->Position());
        if (!agent.IsWithin(next->Position(), arriveDistance) && !agent.HasEndedItsWay())
            return TaskStatus::Running;
        last = std::exchange(next, nullptr);
        return TaskStatus::Success;
    }

    /// An agent that is already bound for one of the waypoints, as a load leaves it, keeps to that one.
    void OnStart() override {
        const auto* agent = Object().Get<NavigationAgent>();
        const std::optional<Vec3> boundFor = agent ? agent->Destination() : std::nullopt;
        if (!boundFor || !waypoints.Get()) return;
        for (SceneObject* point : *waypoints.Get()) {
            if (point && distance(point->Position(), *boundFor) < arriveDistance) next = point;
        }
    }

    /// One without a waypoint to go to leaves the agent to whatever comes next.
    void OnEnd() override {
        if (std::exchange(steered, false)) MovementTask::OnEnd();
    }

    SceneObject* Choose() const {
        if (!waypoints.Get()) return nullptr;
        const auto away = [&](const SceneObject& point) {
            return distance(point.Position(), Object().Position());
        };
        SceneObject* drawn = nullptr;
        SceneObject* nearest = nullptr;
        int inRange = 0;
        for (SceneObject* point : *waypoints.Get()) {
            if (!point || (point == last && waypoints.Get()->size() > 1)) continue;
            if (away(*point) <= range && Random::Range(0, ++inRange) == 0) drawn = point;
            if (!nearest || away(*point) < away(*nearest)) nearest = point;
        }
        return drawn ? drawn : nearest;
    }

    Shared<SharedObjects> waypoints;
    float range = 40;
    Ref<SceneObject> next;
    Ref<SceneObject> last;
    bool steered = false;
};

/// Goes to a random spot within `radius` of `around` that none of the `obstacles` parts from it, and succeeds
/// there or as near as it gets.
class Search final : public MovementTask {
public:
    static void Describe(Fields<Search>& fields) {
        fields.Base<MovementTask>()
            .Field("around", &Search::around)
            .Field("obstacles", &Search::obstacles)
            .Field("radius", &Search::radius, Positive);
    }

private:
    void OnStart() override {
        constexpr float kClearance = 0.8f;
        const Vec3 heading = FromEuler(kUp * Random::Range(0.0f, 360.0f)) * kForward;
        const float reach = Random::Range(radius / 2, radius);
        const auto wall = Use<Physics>().Raycast(around.Get() + kUp, heading, reach, {.layers = obstacles});
        spot = around.Get() + heading * (wall ? std::max(wall->distance - kClearance, 0.0f) : reach);
    }

    TaskStatus Steer(NavigationAgent& agent) override {
        agent.SetDestination(spot);
        return agent.IsWithin(spot, arriveDistance) || agent.HasEndedItsWay() ? TaskStatus::Success
                                                                              : TaskStatus::Running;
    }

    Shared<Vec3> around;
    LayerMask obstacles;
    float radius = 6;
    Vec3 spot{0};
};

HM_VARIANT(Task, Seek);
HM_VARIANT(Task, Patrol);
HM_VARIANT(Task, Search);

}  // namespace
}  // namespace hm
