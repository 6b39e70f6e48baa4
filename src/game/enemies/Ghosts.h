#pragma once

#include "platform/scene/Component.h"

namespace hm {

class NavigationAgent;

/// Raises the ghosts of the game-over screen out of the ground, and hides them again.
class Ghosts final : public Component {
public:
    static void Describe(Type<Ghosts>& type);

    void GhostsEnable();
    /// Also stops a rise that has not ended.
    void GhostsDisable();

    void OnCreate() override;

private:
    Routine StartGhostEnable();
    void SetCanMove(bool can) const;

    Ref<SceneObject> parentGhosts;
    std::vector<Ref<NavigationAgent>> ghostsPathAgents;
};

}  // namespace hm
