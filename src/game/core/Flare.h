#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// An object that is there only on the difficulties that have a flare.
class Flare final : public Component {
public:
    void OnStart() override { Start(FollowDifficulty()); }

private:
    Routine FollowDifficulty();
};

}  // namespace hm
