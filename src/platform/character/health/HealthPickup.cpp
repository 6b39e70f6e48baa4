/*
 * Trades a pickup for healing: it is spent only when `Heal` reports that it healed something.
 */
#include "platform/character/health/HealthPickup.h"

#include "platform/audio/Audio.h"
#include "platform/character/health/Health.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {

void HealthPickup::Describe(Type<HealthPickup>& type) {
    type.Field("amount", &HealthPickup::amount, Positive).Field("sound", &HealthPickup::sound);
}
HM_COMPONENT(HealthPickup);

void HealthPickup::PickUp(SceneObject& character) {
    auto* health = character.Get<Health>();
    if (!health || !health->Heal(amount)) return;
    // Played before the return, while this object is still where it was taken.
    Use<Audio>().PlayAt(sound, Object().Position());
    Pool::Return(Object());
}

}  // namespace hm
