/*
 * Decides whether a remedy can be used and tells a living player the outcome on the HUD. Armour is
 * applied here, while first aid only hands back the health, so that the caller does the healing.
 */
#include "game/player/health/Remedies.h"

#include "game/HUDManager/GlobalHUD.h"
#include "game/player/health/MyCharacterHealth.h"
#include "platform/audio/Audio.h"
#include "platform/character/health/AttributeManager.h"

namespace hm {
namespace {

// A missing attribute counts as full, so a body without a shield is refused armour and gets the
// same notification as one whose shield is full.
bool IsFull(const Attribute* attribute) {
    return !attribute || attribute->Value() >= attribute->MaxValue();
}

}  // namespace

Health* AcceptFirstAid(SceneObject& character) {
    auto* health = character.Get<Health>();
    if (!health || !health->IsAlive()) return nullptr;
    const bool full = IsFull(health->HealthAttribute());
    GlobalHUD::Notification(full ? "MaxHealth" : "HealUsed");
    return full ? nullptr : health;
}

bool PutOnArmor(SceneObject& character, float amount, const AudioClip* sound, Vec3 place) {
    auto* health = character.Get<MyCharacterHealth>();
    if (!health || !health->IsAlive()) return false;
    if (IsFull(health->ShieldAttribute())) {
        GlobalHUD::Notification("MaxShield");
        return false;
    }
    Use<Audio>().PlayAt(sound, place);
    health->HealShield(amount);
    GlobalHUD::Notification("HealShieldUsed");
    return true;
}

}  // namespace hm
