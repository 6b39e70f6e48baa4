#pragma once

#include "platform/behaviour/Task.h"

namespace hm {

class NavigationAgent;

/// A task that steers the `NavigationAgent` of the tree's object, and stops it when it ends. It fails
/// without an agent.
class MovementTask : public Task {
public:
    static void Describe(Fields<MovementTask>& fields);

protected:
    /// The update step, with the agent's speed already set.
    virtual TaskStatus Steer(NavigationAgent& agent) = 0;

    void OnAwake() override;
    void OnEnd() override;

    float arriveDistance = 0.6f;

private:
    TaskStatus OnUpdate() final;

    Shared<float> speed = 2;  ///< Metres a second.
    Ref<NavigationAgent> ownAgent;
};

}  // namespace hm
