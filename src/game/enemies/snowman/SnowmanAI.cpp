/*
 * Links a snowman's behaviour tree to its animator, sounds and body. OnCreate finds the parts and
 * hands the tree its waypoints, and the start routine settles the speeds at the end of a frame.
 * The Snowman operations go through StandAnd or Go, which test for life before they touch the
 * animator. Hits, death and respawn arrive on the object's own bus, while the cemetery's events
 * reach each enabled snowman and choose what its death will spawn.
 */
#include "game/enemies/snowman/SnowmanAI.h"

#include "game/core/DifficultyManager.h"
#include "game/enemies/AIManager.h"
#include "game/enemies/snowman/SnowmanVoice.h"
#include "game/world/doors/Door.h"
#include "game/world/weather/Cemetery.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/health/Health.h"
#include "platform/character/health/Respawner.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

// Gives a random factor between 0.95 and 1.05.
constexpr float kSpeedSpread = 0.05f;
constexpr float kProfessorPace = 0.8f;
constexpr float kRunningPace = 2.2f;
constexpr float kWalkingGait = 1;
constexpr float kRunningGait = 2;
constexpr float kGaitBlendSeconds = 0.5f;
constexpr float kDoorRayHeight = 1;
constexpr float kDoorRayLength = 1;

}  // namespace

HM_COMPONENT(SnowmanAI);

void SnowmanAI::Describe(Type<SnowmanAI>& type) {
    type.Field("snowmanType", &SnowmanAI::snowmanType)
        .Field("walkSound", &SnowmanAI::walkSound)
        .Field("runSound", &SnowmanAI::runSound)
        .Field("attackSound", &SnowmanAI::attackSound)
        .Field("takeHitSound", &SnowmanAI::takeHitSound)
        .Field("deathSound", &SnowmanAI::deathSound)
        .Field("moveDownSound", &SnowmanAI::moveDownSound)
        .Field("snowmanAudioSource", &SnowmanAI::snowmanAudioSource)
        .Field("soulDeathSnowmanNormal", &SnowmanAI::soulDeathSnowmanNormal)
        .Field("soulDeathSnowmanCemetery", &SnowmanAI::soulDeathSnowmanCemetery)
        .Field("snowGroundLayerMask", &SnowmanAI::snowGroundLayerMask)
        .Field("churchLayerMask", &SnowmanAI::churchLayerMask)
        .Field("looseLayerMask", &SnowmanAI::looseLayerMask)
        .Field("snowmanBlood", &SnowmanAI::snowmanBlood)
        .Field("deathEffectOutGround", &SnowmanAI::deathEffectOutGround)
        .Field("snowmanCollider", &SnowmanAI::snowmanCollider)
        .Field("layerMaskCheckDoor", &SnowmanAI::layerMaskCheckDoor)
        .Field("m_SpeedWalk", &SnowmanAI::m_SpeedWalk, Positive)
        .Operation("SnowmanIdle", &SnowmanAI::SnowmanIdle)
        .Operation("SnowmanWalk", &SnowmanAI::SnowmanWalk)
        .Operation("SnowmanRun", &SnowmanAI::SnowmanRun)
        .Operation("SnowmanAttack", &SnowmanAI::SnowmanAttack)
        .Operation("SnowmanOpenGift", &SnowmanAI::SnowmanOpenGift)
        .Operation("SnowmanLook", &SnowmanAI::SnowmanLook);
}

void SnowmanAI::OnCreate() {
    if (const AIManager* manager = AIManager::Instance()) {
        behaviorTree->Variables().Set("PatrolWaypoints", snowmanType == ClothSnowman::Professor
                                                             ? manager->GetPatrolProfessorWaypointsList()
                                                             : manager->GetPatrolWaypoints());
    }
    health = Object().Get<Health>();
    characterRespawner = Object().Get<Respawner>();
    pathAgent = Object().Get<NavigationAgent>();
    player = FindWithTag("Player");
}

void SnowmanAI::OnEnable() {
    Object().Bus(kOnHealthDamage).Subscribe(WhileEnabled(), [this](const DamageData&) { SnowmanTakeHit(); });
    Object().Bus(kOnDeath).Subscribe(WhileEnabled(),
                                     [this](Vec3, Vec3, SceneObject* attacker) { OnDeath(attacker); });
    Object().Bus(kOnRespawn).Subscribe(WhileEnabled(), [this] { OnRespawn(); });
    Cemetery::onCemeteryEnter.Subscribe(WhileEnabled(), [this] { OnCemeteryEnter(); });
    Cemetery::onCemeteryExit.Subscribe(WhileEnabled(), [this] { OnCemeteryExit(); });
}

Routine SnowmanAI::SettleSpeeds() {
    // By then the difficulty has started too.
    co_await EndOfFrame();
    const float factor = Random::Range(1 - kSpeedSpread, 1 + kSpeedSpread);
    const DifficultyManager* difficulty = DifficultyManager::Instance();
    // The speed is scaled in place, so a second run of this routine would scale it again.
    // Professors take neither the random factor nor the difficulty. From the default 1.5, a
    // professor walks at 1.5 * 0.8 = 1.2 and runs at 1.2 * 2.2 = 2.64; another snowman with factor
    // 1.05 and multiplier 1 walks at 1.575 and runs at 3.465.
    m_SpeedWalk *= snowmanType == ClothSnowman::Professor
                       ? kProfessorPace
                       : factor * (difficulty ? difficulty->SnowmanSpeedMultiplier : 1);
    m_SpeedRun = m_SpeedWalk * kRunningPace;
    TreeGlobals().Set("Player", player);
}

// OpenDoorStart is called at each step in which the ray meets a door, not just at the first.
void SnowmanAI::OnPhysicsStep() {
    const auto hit = Use<Physics>().Raycast(Object().Position() + kUp * kDoorRayHeight, Object().Forward(),
                                            kDoorRayLength, {.layers = layerMaskCheckDoor});
    // The leaves of a double door lie below it.
    if (Door* door = hit ? hit->collider->Object().GetInParents<Door>() : nullptr) door->OpenDoorStart();
}

// A snowman without a Health counts as dead, so its states do nothing.
bool SnowmanAI::IsAlive() const {
    return health && health->IsAlive();
}

void SnowmanAI::SnowmanIdle() {
    // Go sets the same trigger; "Move" tells the two apart, false here and true there.
    StandAnd("Change");
}

void SnowmanAI::SnowmanWalk() {
    Go(m_SpeedWalk, kWalkingGait, walkSound);
}

void SnowmanAI::SnowmanRun() {
    Go(m_SpeedRun, kRunningGait, runSound);
}

void SnowmanAI::SnowmanAttack() {
    // StandAnd makes this test too, but the sound below needs its own, or a dead snowman would
    // still be heard attacking.
    if (!IsAlive()) return;
    StandAnd("Attack");
    PlaySnowmanSound(snowmanAudioSource, attackSound, Playing::Once);
}

void SnowmanAI::StandAnd(std::string_view trigger) {
    if (!IsAlive()) return;
    animator->SetBool("Move", false);
    animator->SetTrigger(trigger);
}

void SnowmanAI::Go(float metresPerSecond, float gait, const AudioClip* sound) {
    if (!IsAlive()) return;
    animator->SetTrigger("Change");
    behaviorTree->Variables().Set("Speed", metresPerSecond);
    animator->SetBool("Move", true);
    // The old blend is stopped first, or two tweens would write `speed` at once. The new one
    // starts from the present gait, so a change in mid-blend does not jump: at 1.4 on the way to a
    // run, a call to walk goes from 1.4 down to 1 in half a second.
    tweenSpeed.Kill();
    tweenSpeed = tween::Value(
        *this, "speed", [this] { return speed; },
        [this](float value) { animator->SetFloat("MoveSpeed", speed = value); }, gait, kGaitBlendSeconds);
    PlaySnowmanSound(snowmanAudioSource, sound, Playing::Looped);
}

void SnowmanAI::SnowmanTakeHit() {
    if (!IsAlive()) return;
    animator->SetTrigger("TakeHit");
    // PlaySnowmanSound would put this clip in place of the looped walk or run, which nothing here
    // would start again.
    if (snowmanAudioSource) snowmanAudioSource->PlayOnce(takeHitSound);
}

// The list is handed to Health when the event comes, not chosen at the death. Until the first
// event Health keeps the list it has.
void SnowmanAI::OnCemeteryEnter() {
    if (health) health->SetSpawnedObjectsOnDeath(soulDeathSnowmanCemetery);
}

void SnowmanAI::OnCemeteryExit() {
    if (health) health->SetSpawnedObjectsOnDeath(soulDeathSnowmanNormal);
}

}  // namespace hm
