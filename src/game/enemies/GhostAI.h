#pragma once

#include "game/enemies/Creature.h"

namespace hm {

/// A ghost of the game-over screen. It haunts the snowmen's waypoints.
class GhostAI final : public Creature {
public:
    void OnCreate() override;
};

}  // namespace hm
