#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Lets a scene event unlock the achievement of the loud chest.
class LoudChestAchievement final : public Component {
public:
    static void Describe(Type<LoudChestAchievement>& type);

    void OpenAchievement();
};

}  // namespace hm
