/*
 * Raises the health attribute up to its maximum or adds armour to the shield, then announces the
 * gain and fires the popup event.
 */
#include "game/player/health/MyCharacterHealth.h"

#include "platform/character/health/AttributeManager.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(MyCharacterHealth);

void MyCharacterHealth::Describe(Type<MyCharacterHealth>& type) {
    type.Base<Health>()
        .Field("healPopup", &MyCharacterHealth::healPopup)
        .Operation("HealShield", &MyCharacterHealth::HealShield);
}

bool MyCharacterHealth::Heal(float amount) {
    Attribute* health = HealthAttribute();
    // With a value of 80, a maximum of 100 and an amount of 50, 20 is healed and the popup gets
    // 30. A missing attribute gives 0, which returns false below.
    const float healed = health ? std::min(amount, health->MaxValue() - health->Value()) : 0;
    if (!(healed > 0)) return false;
    health->SetValue(health->Value() + healed);
    PlayHealSound();
    AnnounceHeal(healed);
    healPopup.Fire(amount - healed);
    return true;
}

void MyCharacterHealth::HealShield(float amount) {
    if (Attribute* shield = ShieldAttribute(); shield && amount > 0)
        shield->SetValue(shield->Value() + amount);
    AnnounceHeal(amount);
    healPopup.Fire(amount);
}

}  // namespace hm
