/*
 * Swings a weapon and lands one blow after a wind-up. `UseBegan` schedules `Land`, which gathers
 * hits from a trace straight ahead and from the hitboxes, at most one for each `Health`, and then
 * strikes them together. `Interrupt` cancels a blow that is still waiting.
 */
#include <algorithm>

#include "platform/character/health/Health.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Scheduler.h"
#include "platform/inventory/hand/HandMotion.h"
#include "platform/physics/Physics.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Type.h"
#include "platform/weapons/MeleeProperties.h"
#include "platform/weapons/Weapon.h"

namespace hm {
namespace {

/// A weapon that is swung. A blow hurts each thing with health in its hitboxes once, unless something shields
/// it; finding none, it lands on whatever is straight ahead.
class MeleeWeapon final : public Weapon {
public:
    static void Describe(Type<MeleeWeapon>& type) {
        type.Base<Weapon>()
            .Field("windUpSeconds", &MeleeWeapon::windUpSeconds, NotNegative)
            .Field("reach", &MeleeWeapon::reach, Positive)
            .Field("onHit", &MeleeWeapon::onHit);
    }

    void OnCreate() override {
        Weapon::OnCreate();
        const auto* hand = Object().GetInParents<HandMotion>();
        for (MeleeProperties* each : Object().GetAll<MeleeProperties>()) {
            // Without a `HandMotion` above it the weapon counts as seen from outside. If several
            // properties fit, the last one is kept.
            if (each->IsFirstPerson() == (hand && hand->IsFirstPerson())) properties = each;
        }
    }

private:
    void UseBegan() override {
        // Kept in a member so that `Interrupt` can cancel it during the wind-up.
        blow = Delay(*this, windUpSeconds, [this] { Land(); });
        const SceneObject* trail = properties ? properties->TrailLocation() : nullptr;
        if (auto* particles = trail ? trail->Get<ParticleSystem>() : nullptr) particles->Play();
    }

    void Interrupt() override {
        blow.Cancel();
        Weapon::Interrupt();
    }

    void Land() {
        // The wielder may have died during the wind-up.
        if (user->IsDead()) return;
        const Vec3 ahead = user->LookDirection();
        const std::optional<CastHit> aimedAt = Trace(ahead, reach);
        std::vector<CastHit> hits;
        // Something without health, such as a wall, is held back here, or it would be struck along
        // with the victims.
        if (aimedAt && HealthOf(*aimedAt->collider)) hits.push_back(*aimedAt);
        if (properties) {
            for (const MeleeHitbox& hitbox : properties->Hitboxes()) AddVictims(hitbox, hits);
        }
        // The wall is struck only if the hitboxes found no victim either.
        if (hits.empty() && aimedAt) hits.push_back(*aimedAt);
        for (const CastHit& hit : hits) Strike(hit, ahead);
        if (!hits.empty()) onHit.Fire();
    }

    void AddVictims(const MeleeHitbox& hitbox, std::vector<CastHit>& hits) const {
        if (!hitbox.collider || !hitbox.collider->IsLive()) return;
        std::vector<Touch> touches;
        Use<Physics>().Overlap(*hitbox.collider, {.except = hitbox.character}, touches);
        for (const Touch& touch : touches) {
            const Health* victim = HealthOf(*touch.collider);
            const auto isOnVictim = [victim](const CastHit& hit) {
                return HealthOf(*hit.collider) == victim;
            };
            // A body may touch with several colliders: a head and an arm lead to the same `Health`
            // and give one hit. A victim already hit straight ahead is skipped too.
            if (!victim || std::ranges::any_of(hits, isOnVictim)) continue;
            const Vec3 way = touch.point - user->Eye();
            // Looks from the eye to the touch. If the first thing in the way belongs to someone
            // else or has no health, it shields the victim. If the trace meets nothing, the touch
            // itself is the hit.
            const CastHit first = Trace(Direction(way), length(way))
                                      .value_or(CastHit{touch.collider, touch.point, touch.normal});
            if (isOnVictim(first)) hits.push_back(first);
        }
    }

    // Searches upwards, so a collider on a limb leads to the health of the whole body.
    static const Health* HealthOf(const Collider& collider) {
        return collider.Object().GetInParents<Health>();
    }

    float windUpSeconds = 0.2f;  ///< From the start of the swing to the blow.
    float reach = 2;             ///< Straight ahead from the eye, in metres.
    SceneEvent onHit;

    Ref<MeleeProperties> properties;
    DelayedCall blow;
};

}  // namespace

HM_COMPONENT(MeleeWeapon);

}  // namespace hm
