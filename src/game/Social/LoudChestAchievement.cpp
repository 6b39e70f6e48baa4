/*
 * Exposes an operation without arguments, so that a scene event can open one fixed achievement
 * without passing its ID.
 */
#include "game/Social/LoudChestAchievement.h"

#include "game/Social/SocialAchievements.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(LoudChestAchievement);

void LoudChestAchievement::Describe(Type<LoudChestAchievement>& type) {
    type.Operation("OpenAchievement", &LoudChestAchievement::OpenAchievement);
}

void LoudChestAchievement::OpenAchievement() {
    SocialAchievements::OpenAchievement("loud_chest");
}

}  // namespace hm
