#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Lets a button open the platform's view of the achievements.
class SocialHelper final : public Component {
public:
    static void Describe(Type<SocialHelper>& type);

    void ShowAchievementsUI();
};

}  // namespace hm
