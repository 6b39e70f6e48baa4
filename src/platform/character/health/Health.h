#pragma once

#include "platform/character/health/Damage.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/Template.h"

namespace hm {

class Attribute;
class AudioClip;

/// Lets an object be hurt, healed and killed, through the attributes "Health" and, if it has one, "Shield" of
/// its `AttributeManager`. The shield takes damage first.
class Health : public Component {
public:
    /// What becomes of the object when it dies.
    enum class Remains { Stay, Deactivate, Destroy };

    static void Describe(Type<Health>& type);
    void OnRead(Reader& reader, const Node& node);

    /// Either may be null.
    Attribute* HealthAttribute() const;
    Attribute* ShieldAttribute() const;
    float HealthValue() const;
    bool IsAlive() const { return HealthValue() > 0; }

    bool Invincible() const { return invincible; }
    void SetInvincible(bool on) { invincible = on; }
    /// Alive, on an active object, and neither invincible nor newly spawned.
    bool IsVulnerable() const;
    void SetSpawnedObjectsOnDeath(std::vector<Template> templates) {
        spawnedObjectsOnDeath = std::move(templates);
    }

    /// Damage from nobody.
    void Damage(float amount);
    /// The one way in for all damage. It does nothing unless the object is vulnerable and the amount above 0.
    virtual void Damage(const DamageData& damage);
    /// Kills even the invincible; there is no attacker.
    void ImmediateDeath();
    /// Fills the health and then, with what is left, the shield. Returns whether anything was healed.
    virtual bool Heal(float amount);
    /// Restores both attributes and starts the time of safety after a spawn.
    void Revive();

    /// An object that its death took out of the scene is revived when it comes back, as from the pool.
    void OnEnable() override;

protected:
    void PlayHealSound() const;
    /// Raises "OnHealthHeal" and fires `onHeal`.
    void AnnounceHeal(float amount);

private:
    Attribute* FindAttribute(std::string_view name) const;
    void Hurt(float amount) { Damage(amount); }
    void Die(const DamageData& blow);

    bool invincible = false;
    float timeInvincibleAfterSpawn = 0;
    std::vector<Template> spawnedObjectsOnDeath;  ///< Taken from the pool at the object's pose.
    Remains remains = Remains::Stay;
    const AudioClip* damageSound = nullptr;
    const AudioClip* healSound = nullptr;
    const AudioClip* deathSound = nullptr;
    SceneEventOf<float> onDamage;
    SceneEventOf<float> onHeal;
    SceneEventOf<Vec3, Vec3, SceneObject*> onDeath;  ///< With the arguments of "OnDeath".

    double safeUntil = 0;
    double quietUntil = 0;  ///< Damage in every physics step, as from a fire, must not cry out each time.
};

}  // namespace hm
