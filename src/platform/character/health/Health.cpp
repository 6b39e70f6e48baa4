/*
 * Turns damage and healing into changes of the "Health" and "Shield" attributes beside it, and
 * into sounds, events and death. Damage drains the shield first and healing fills the health
 * first, both through Absorb, which passes on what one attribute cannot take. Fatal damage and
 * ImmediateDeath end in Die. Revive restores the starting values and opens a spell of
 * invincibility.
 */
#include "platform/character/health/Health.h"

#include "platform/audio/Audio.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/core/Time.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr float kSecondsBetweenCries = 0.6f;

/// Changes the attribute, if there is one, as far as it goes; returns what is left of `change`.
float Absorb(Attribute* attribute, float change) {
    // A missing attribute takes nothing, so an object without a shield passes the whole change on.
    if (!attribute) return change;
    // A change of -50 on a shield of 30 takes 30 and returns -20, which then lowers a health of
    // 100 to 80.
    const float taken = clamp(change, -attribute->Value(), attribute->MaxValue() - attribute->Value());
    attribute->SetValue(attribute->Value() + taken);
    return change - taken;
}

}  // namespace

void Health::Describe(Type<Health>& type) {
    type.Field("invincible", &Health::invincible)
        .Field("timeInvincibleAfterSpawn", &Health::timeInvincibleAfterSpawn, NotNegative)
        .Field("spawnedObjectsOnDeath", &Health::spawnedObjectsOnDeath)
        .Field("remains", &Health::remains)
        .Field("damageSound", &Health::damageSound)
        .Field("healSound", &Health::healSound)
        .Field("deathSound", &Health::deathSound)
        .Field("onDamage", &Health::onDamage)
        .Field("onHeal", &Health::onHeal)
        .Field("onDeath", &Health::onDeath)
        .Operation("Damage", &Health::Hurt)
        .Operation("Heal", &Health::Heal)
        .Operation("ImmediateDeath", &Health::ImmediateDeath)
        .Operation("SetInvincible", &Health::SetInvincible);
}
HM_COMPONENT(Health);

void Health::OnRead(Reader& reader, const Node& node) {
    if (!Object().Get<AttributeManager>()) reader.Error(node, "a health needs an AttributeManager beside it");
}

Attribute* Health::HealthAttribute() const {
    return FindAttribute("Health");
}

Attribute* Health::ShieldAttribute() const {
    return FindAttribute("Shield");
}

float Health::HealthValue() const {
    const Attribute* health = HealthAttribute();
    return health ? health->Value() : 0;
}

bool Health::IsVulnerable() const {
    return !invincible && Object().IsActive() && IsAlive() && Time::Reached(Time::Now(), safeUntil);
}

void Health::Damage(float amount) {
    Damage({.amount = amount, .position = Object().Position()});
}

void Health::Damage(const DamageData& damage) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!IsVulnerable() || !(damage.amount > 0)) return;
    Absorb(HealthAttribute(), Absorb(ShieldAttribute(), -damage.amount));
    // Settled before the listeners run. If one of them calls ImmediateDeath after a blow that was
    // not fatal, that call runs Die and this one does not repeat it.
    const bool fatal = !IsAlive();
    // A fatal blow leaves the sound to Die, and quick successive hits cry out at most once in 0.6
    // seconds.
    if (!fatal && Time::Now() >= quietUntil) {
        quietUntil = Time::Now() + kSecondsBetweenCries;
        Use<Audio>().PlayAt(damageSound, Object().Position());
    }
    Object().Bus(kOnHealthDamage).Raise(damage);
    onDamage.Fire(damage.amount);
    if (fatal) Die(damage);
}

// This does not ask IsVulnerable(), so it kills an invincible object too, and it raises no damage
// event.
void Health::ImmediateDeath() {
    if (!IsAlive()) return;
    HealthAttribute()->SetValue(0);
    Die({.position = Object().Position()});
}

bool Health::Heal(float amount) {
    if (!IsAlive() || !(amount > 0)) return false;
    // With health at 90 of 100 and shield at 30 of 50, healing 25 gives 10 to the health and 15 to
    // the shield. If both are full, nothing is healed and there is no sound or event.
    const float healed = amount - Absorb(ShieldAttribute(), Absorb(HealthAttribute(), amount));
    if (healed == 0) return false;
    PlayHealSound();
    AnnounceHeal(healed);
    return true;
}

void Health::Revive() {
    for (Attribute* attribute : {HealthAttribute(), ShieldAttribute()}) {
        if (attribute) attribute->Reset();
    }
    safeUntil = Time::Now() + timeInvincibleAfterSpawn;
}

void Health::OnEnable() {
    // An object that died and is enabled again, as from the pool, starts afresh; one whose remains
    // stay is still dead.
    if (!IsAlive() && remains != Remains::Stay) Revive();
}

void Health::PlayHealSound() const {
    Use<Audio>().PlayAt(healSound, Object().Position());
}

void Health::AnnounceHeal(float amount) {
    Object().Bus(kOnHealthHeal).Raise(amount);
    onHeal.Fire(amount);
}

Attribute* Health::FindAttribute(std::string_view name) const {
    auto* attributes = Object().Get<AttributeManager>();
    return attributes ? attributes->GetAttribute(name) : nullptr;
}

void Health::Die(const DamageData& blow) {
    SceneObject& self = Object();
    Use<Audio>().PlayAt(deathSound, self.Position());
    // The loop runs over a copy, so a change to the list while objects are spawned cannot upset
    // it.
    for (const Template& spawned : std::vector(spawnedObjectsOnDeath))
        Pool::Take(spawned, self.Position(), self.Rotation());
    self.Bus(kOnDeath).Raise(blow.position, blow.force, blow.attacker);
    onDeath.Fire(blow.position, blow.force, blow.attacker);
    // The object is deactivated or returned last, so the death listeners run before either
    // happens.
    if (remains == Remains::Deactivate) self.SetActive(false);
    if (remains == Remains::Destroy) Pool::Return(self);
}

}  // namespace hm
