/*
 * Links a trigger volume to the campfire above it. Entering a burning fire's volume records the
 * player's collider and health and starts the steam; each stay event then costs health by
 * distance, and leaving stops both. Whether the fire burns is read from the campfire on each call,
 * so damage ends when the fire dies.
 */
#include "game/HUDManager/GlobalHUD.h"
#include "game/Social/SocialAchievements.h"
#include "game/world/blocks/PlayerCollider.h"
#include "game/world/campfire/Campfire.h"
#include "platform/character/health/Health.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Type.h"

namespace hm {

/// Makes the snowman body steam and melt near the campfire above it, the faster the nearer. Data binds its
/// operations to a trigger volume.
class CampfireCheckSnowman final : public Component {
public:
    static void Describe(Type<CampfireCheckSnowman>& type) {
        type.Operation("SnowmanOnTriggerEnter", &CampfireCheckSnowman::SnowmanOnTriggerEnter)
            .Operation("SnowmanOnTriggerStay", &CampfireCheckSnowman::SnowmanOnTriggerStay)
            .Operation("SnowmanOnTriggerExit", &CampfireCheckSnowman::SnowmanOnTriggerExit);
    }

    void SnowmanOnTriggerEnter(Collider& other) {
        if (!IsBurning() || !IsPlayerCollider(other)) return;
        // One collider is remembered, so a body made of several is not charged once for each of
        // them.
        colliderInTrigger = other;
        snowmanHealth = other.Object().GetInParents<Health>();
        m_ParticleSystem = snowmanHealth ? snowmanHealth->Object().Get<ParticleSystem>() : nullptr;
        if (!m_ParticleSystem) return;
        m_ParticleSystem->Play();
        GlobalHUD::Dialog("Very Hot");
        SocialAchievements::OpenAchievement("let_the_steam_off");
    }

    void SnowmanOnTriggerStay(Collider& other) const {
        // Metres. Any nearer is no hotter.
        constexpr float kCore = 0.5f;
        if (!IsBurning() || !snowmanHealth || colliderInTrigger != &other) return;
        const float away = std::max(distance(other.Object().Position(), Object().Position()), kCore);
        // Inverse square of the distance, for each event: 2 metres costs 0.25, 1 metre costs 1,
        // and anything within half a metre costs 4. The lower bound also prevents a division by
        // zero.
        snowmanHealth->Damage(1 / (away * away));
    }

    // Does not ask whether the fire burns, so the steam also stops for a body that leaves after it
    // has gone out.
    void SnowmanOnTriggerExit(Collider& other) {
        if (!IsPlayerCollider(other)) return;
        if (m_ParticleSystem) m_ParticleSystem->Stop();
        colliderInTrigger = nullptr;
    }

    void OnCreate() override { campfire = Object().GetInParents<Campfire>(); }

private:
    // False when there is no campfire among the parents.
    bool IsBurning() const { return campfire && campfire->CampfireSavedParameters().isFire; }

    Ref<Collider> colliderInTrigger;
    Ref<Health> snowmanHealth;
    Ref<Campfire> campfire;
    Ref<ParticleSystem> m_ParticleSystem;
};

HM_COMPONENT(CampfireCheckSnowman);

}  // namespace hm
