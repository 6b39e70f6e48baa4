#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Turns the stored difficulty into the snowmen's speed, the flare and the behaviour trees' globals. Read its
/// values after the frame in which the scene starts.
class DifficultyManager final : public Component {
public:
    /// Null in a scene without one.
    static DifficultyManager* Instance();
    /// The name that the menu stored; "Medium" when there is none.
    static std::string StoredDifficulty();

    void OnStart() override;

    float SnowmanSpeedMultiplier = 1;
    bool Flare = true;
};

}  // namespace hm
