#include "game/Shop/MoneyManager.h"
#include "game/Social/SocialAchievements.h"
#include "game/core/Statistics.h"
#include "game/enemies/snowman/SnowmanAI.h"
#include "game/enemies/snowman/SnowmanVoice.h"
#include "game/enemies/snowman/SpawnSnowman.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/character/health/Health.h"
#include "platform/character/health/Respawner.h"
#include "platform/core/Scheduler.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/LayerRules.h"
#include "platform/physics/Physics.h"
#include "platform/radar/Radar.h"
#include "platform/scene/Pool.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

constexpr int kTrapLayer = 7;
constexpr float kGroundRayHeight = 0.5f;
constexpr float kBloodHeight = 0.01f;
constexpr Vec3 kBloodAngles{-90, 0, 0};
constexpr float kLyingSeconds = 4;
constexpr float kSinkingSeconds = 4;
constexpr float kSinkingDepth = 1;
constexpr float kLivingVolume = 0.5f;

}  // namespace

void SnowmanAI::OnDeath(const SceneObject* attacker) {
    SocialAchievements::OpenAchievement("my_first_snowman");
    SocialAchievements::OpenAchievementProgressSteps("pro", 1);
    if (attacker && attacker->Layer() == kTrapLayer) SocialAchievements::OpenAchievement("surprise");
    Statistics::onKillSnowman.Raise();
    MoneyManager::AddMoney(1);
    SnowmanDeath(true);
}

void SnowmanAI::OnLoadDeath() {
    // Otherwise a blast could kill it a second time, and the next save would record it alive.
    if (Attribute* points = health ? health->HealthAttribute() : nullptr) points->SetValue(0);
    // The blood that it spilt was saved with the run and is back already.
    SnowmanDeath(false);
}

void SnowmanAI::SnowmanDeath(bool spills) {
    SetAwake(false);
    animator->SetBool("Move", false);
    animator->SetBool("Death", true);
    SetTag("DeathEnemy");
    PlaySnowmanSound(snowmanAudioSource, deathSound, Playing::Once);

    const Vec3 feet = Object().Position();
    // What lies loose on the ground, or walks on it, is not the ground: a snowman felled over a dropped rag
    // still lies on snow.
    const LayerMask seen = Use<LayerRules>().Seen();
    const auto ground = Use<Physics>().Raycast(feet + kUp * kGroundRayHeight, -kUp, Physics::kFar,
                                               {.layers = LayerMask{seen.bits & ~looseLayerMask.bits}});
    const auto liesOn = [&](LayerMask mask) {
        return ground && mask.Contains(ground->collider->Object().Layer());
    };
    if (liesOn(snowGroundLayerMask)) {
        Delay(*this, kLyingSeconds, [this] { MoveStart(); });
        return;
    }
    if (spills && liesOn(churchLayerMask))
        Pool::Take(snowmanBlood, feet + kUp * kBloodHeight, FromEuler(kBloodAngles));
    Delay(*this, kLyingSeconds, [this] { DeathEffectOutGround(); });
}

void SnowmanAI::MoveStart() {
    PlaySnowmanSound(snowmanAudioSource, moveDownSound, Playing::Looped);
    if (snowmanAudioSource) tween::Volume(*snowmanAudioSource, 0, kSinkingSeconds).From(1.0f);
    tween::Move(Object(), Object().Position() - kUp * kSinkingDepth, kSinkingSeconds)
        .Ease(Easing::InQuad)
        .OnComplete(*this, [this] { MoveComplete(); });
}

void SnowmanAI::DeathEffectOutGround() {
    if (SceneObject* effect = Pool::Take(deathEffectOutGround, &Object())) effect->SetParent(nullptr);
    MoveComplete();
}

void SnowmanAI::MoveComplete() {
    if (snowmanType == ClothSnowman::Professor) {
        Object().SetActive(false);
    } else {
        Respawn();
    }
}

void SnowmanAI::Respawn() {
    const SceneObject* point = SpawnSnowman::Instance() ? SpawnSnowman::Instance()->GetTransform() : nullptr;
    if (!point) return;
    SetAwake(true);
    if (Object().IsActive() && characterRespawner)
        characterRespawner->RespawnAt(point->Position(), point->Rotation());
}

void SnowmanAI::OnRespawn() {
    // It rises far away having forgotten the hunt, or its trail would lead it straight back to where it fell;
    // the blows that felled it are forgotten too, or they would rouse it again with the player's whereabouts.
    behaviorTree->Variables().Set("Roused", false);
    behaviorTree->Variables().Set("Struck", false);
    animator->SetBool("Death", false);
    SnowmanWalk();
    if (snowmanAudioSource) snowmanAudioSource->SetVolume(kLivingVolume);
    SetTag("Enemy");
}

void SnowmanAI::SetAwake(bool awake) {
    behaviorTree->SetEnabled(awake);
    if (snowmanCollider) snowmanCollider->SetActive(awake);
    // A free agent would hold the sinking snowman on the ground.
    if (pathAgent) pathAgent->canMove = awake;
}

void SnowmanAI::SetTag(const std::string& tag) {
    Object().SetTag(tag);
    Radar::Rescan();
}

}  // namespace hm
