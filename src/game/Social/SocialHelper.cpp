/*
 * Opens the game services' view of the achievements from a scene operation, and does nothing when
 * no game services are provided.
 */
#include "game/Social/SocialHelper.h"

#include "platform/core/Engine.h"
#include "platform/scene/Type.h"
#include "platform/services/GameServices.h"

namespace hm {

HM_COMPONENT(SocialHelper);

void SocialHelper::Describe(Type<SocialHelper>& type) {
    type.Operation("ShowAchievementsUI", &SocialHelper::ShowAchievementsUI);
}

void SocialHelper::ShowAchievementsUI() {
    if (auto* services = Provided<GameServices>()) {
        services->ShowAchievements([] { log::Info("Achievements view closed"); });
    }
}

}  // namespace hm
