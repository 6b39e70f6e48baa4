/*
 * Keeps a flag for whether the striking part touches the player's layer, and passes the set amount
 * to the player's Health when Damage is called while the flag is up. Damage does not lower the
 * flag, so one touch can serve several blows until the trigger exit.
 */
#include "game/enemies/snowman/SnowmanMakeDamage.h"

#include "platform/character/health/Health.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

constexpr int kPlayerPartLayer = 31;

}  // namespace

HM_COMPONENT(SnowmanMakeDamage);

void SnowmanMakeDamage::Describe(Type<SnowmanMakeDamage>& type) {
    type.Field("m_Amount", &SnowmanMakeDamage::m_Amount, NotNegative)
        .Operation("Damage", &SnowmanMakeDamage::Damage)
        .Operation("SetAmount", &SnowmanMakeDamage::SetAmount);
}

void SnowmanMakeDamage::OnCreate() {
    if (const SceneObject* player = FindWithTag("Player")) m_Health = player->Get<Health>();
    Object().Bus(kOnCollisionEnter).Subscribe(*this, [this](Collider& other) {
        // Other layers leave the flag as it stands, so brushing a wall neither arms nor disarms
        // the part.
        if (other.Object().Layer() == kPlayerPartLayer) allowAttack = true;
        log::Info("Enter: {}", other.Object().Layer());
    });
    Object().Bus(kOnTriggerExit).Subscribe(*this, [this](Collider& other) {
        if (other.Object().Layer() == kPlayerPartLayer) allowAttack = false;
        log::Info("Exit: {}", other.Object().Layer());
    });
}

// A body that is switched off, such as the human while the player is a snowman, takes no blow.
void SnowmanMakeDamage::Damage() const {
    if (m_Health && m_Health->IsLive() && allowAttack) m_Health->Damage(m_Amount);
}

}  // namespace hm
