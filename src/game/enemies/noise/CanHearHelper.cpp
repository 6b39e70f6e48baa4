/*
 * Turns the player's use of a shootable weapon into an event that carries a marker object, so that
 * listeners get a place that stays put when the gun moves on.
 */
#include "game/enemies/noise/CanHearHelper.h"

#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/weapons/ShootableWeapon.h"

namespace hm {

HM_COMPONENT(CanHearHelper);

void CanHearHelper::Describe(Type<CanHearHelper>& type) {
    type.Field("player", &CanHearHelper::player);
}

void CanHearHelper::OnCreate() {
    if (!player) player = FindWithTag("Player");
}

void CanHearHelper::OnEnable() {
    if (player) player->Bus(kOnItemStartUse).Subscribe(WhileEnabled(), OnItemStartUse);
}

void CanHearHelper::OnItemStartUse(UsableItem& item, bool use) {
    constexpr float kMarkerSeconds = 10;
    // The end of a use, or an item without a ShootableWeapon, raises nothing.
    if (!use || !item.Object().Get<ShootableWeapon>()) return;
    SceneObject& marker = CreateObject("Place of a shot");
    marker.SetPosition(item.Object().Position());
    OnShootableItemUse.Raise(marker);
    Destroy(marker, kMarkerSeconds);
}

}  // namespace hm
