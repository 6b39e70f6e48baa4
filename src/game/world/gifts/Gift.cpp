/*
 * Lets a gift sink at a steady speed until it lands, and when its bar is full puts its contents in
 * its place. A fall ends in one of three ways: SettleOnGround sees still ground within the next
 * step, OnCollision meets an accepted layer, or the timer in OnFrame runs out. All three go
 * through EndFall, which clears moving and fades the sound. Gifts are pooled, so OnDisable
 * restores the falling state for the next use.
 */
#include "game/world/gifts/Gift.h"

#include "game/Social/SocialAchievements.h"
#include "game/core/Statistics.h"
#include "game/player/weapons/LoadoutAmmo.h"
#include "game/player/weapons/WeaponManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/inventory/items/ItemCategory.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

// Scales with the length of the physics step: a step of 0.02 s gives 1.6 metres per second.
constexpr float kFallSpeed = 80 * Time::kPhysicsStep;
/// How far above its base the gift looks for the snow below it, so that the ray starts clear of a surface
/// that the base touches.
constexpr float kGroundRayLift = 0.1f;
constexpr float kFadeSeconds = 0.5f;
constexpr Vec3 kAmmoOffset{0, 0.1f, 0};
constexpr float kSmallestScale = 0.1f;
constexpr float kGrowSeconds = 0.2f;

}  // namespace

void SpawnedObjects::Describe(Fields<SpawnedObjects>& fields) {
    fields.Field("spawnedObject", &SpawnedObjects::spawnedObject)
        .Field("spawnPositionOffset", &SpawnedObjects::spawnPositionOffset);
}

void RandomSpawnedObjects::Describe(Fields<RandomSpawnedObjects>& fields) {
    fields.Field("randomSpawnedObject", &RandomSpawnedObjects::randomSpawnedObject)
        .Field("spawnPositionOffset", &RandomSpawnedObjects::spawnPositionOffset)
        .Field("spawnType", &RandomSpawnedObjects::spawnType);
}

HM_COMPONENT(Gift);

void Gift::Describe(Type<Gift>& type) {
    type.Base<Progressor>()
        .Field("spawnedObjects", &Gift::spawnedObjects)
        .Field("randomSpawnedObjects", &Gift::randomSpawnedObjects)
        .Field("randomPrefabActive", &Gift::randomPrefabActive)
        .Field("fallAudioSource", &Gift::fallAudioSource)
        .Field("groundLayerMask", &Gift::groundLayerMask)
        .Field("maxFallTimer", &Gift::maxFallTimer, NotNegative)
        .Field("ammoCategory", &Gift::ammoCategory);
}

void Gift::AddAmmo() {
    for (const Template& pickup : LoadoutAmmo(ammoCategory)) AddAmmoPrefab(pickup);
}

void Gift::AddAmmoPrefab(const Template& pickup) {
    // spawnType is left at its default, so ammunition is instantiated and not taken from the pool.
    randomSpawnedObjects.push_back({pickup, kAmmoOffset});
}

void Gift::SetChildPrefabActive(int index) {
    // An index outside the list hides every look, and unset entries are passed over.
    for (int i = 0; i < std::ssize(randomPrefabActive); ++i) {
        if (randomPrefabActive[i]) randomPrefabActive[i]->SetActive(i == index);
    }
}

void Gift::OnCreate() {
    Progressor::OnCreate();
    SetChildPrefabActive(Random::Range(0, static_cast<int>(randomPrefabActive.size())));
    _rigidbody = Object().Get<RigidBody>();
    _collider = Object().Get<Collider>();
}

void Gift::OnEnable() {
    Progressor::OnEnable();
    // OnEnable runs again on each reuse from the pool, so the subscriptions are tied to the
    // enabled time and do not pile up.
    Object().Bus(kOnCollisionEnter).Subscribe(WhileEnabled(), [this](Collider& other) {
        OnCollision(other);
    });
    if (WeaponManager* weapons = WeaponManager::Instance())
        weapons->onCurrentWeaponAdded.Subscribe(WhileEnabled(), [this] { AddAmmo(); });
}

void Gift::OnStart() {
    Progressor::OnStart();
    const WeaponManager* weapons = WeaponManager::Instance();
    // Covers a primary weapon that was there before this gift could hear of it; later ones arrive
    // through onCurrentWeaponAdded.
    if (weapons && !weapons->CurrentPrimaryWeapon().empty()) AddAmmo();
}

void Gift::OnPhysicsStep() {
    if (!moving || !_rigidbody) return;
    if (SettleOnGround()) return;
    // Written afresh in each step while falling, so that gravity cannot build up speed from one
    // step to the next.
    _rigidbody->SetVelocity(-kUp * kFallSpeed);
}

bool Gift::SettleOnGround() {
    // The fall's speed and what gravity adds within one step.
    const float step = Time::kPhysicsStep;
    // With a step of 0.02 s and gravity of -9.81 this is 0.032 + 0.004, about 0.036 m. The ray is
    // longer by kGroundRayLift because it starts that much higher.
    const float drop = kFallSpeed * step + -Physics::kGravity.y * step * step;
    const auto below =
        Use<Physics>().Raycast(Object().Position() + kUp * kGroundRayLift, -kUp, kGroundRayLift + drop,
                               {.except = &Object(), .as = _collider.Get()});
    // Only scenery that stands still holds it: a snowman's head would walk away from under it.
    if (!below || below->collider->Body() || below->collider->LastMoved() != 0) return false;
    // It stops where it is rather than pressing into the snow, or into a roof that it came down on, so that a
    // gift laid again where it rested (as by a load) stays exactly there.
    _rigidbody->SetVelocity(Vec3(0));
    EndFall();
    _rigidbody->SetKinematic(true);
    return true;
}

void Gift::OnFrame() {
    if (!moving) return;
    // Bounds a fall that never meets ground. EndFall leaves the body dynamic, so after a timeout
    // gravity alone moves it.
    maxFallTimer -= Time::Delta();
    if (maxFallTimer <= 0) EndFall();
}

void Gift::OnDisable() {
    Progressor::OnDisable();
    CanInteractBool = true;
    moving = true;
    maxFallTimer = kLongestFall;
    if (_rigidbody) _rigidbody->SetKinematic(false);
    if (!fallAudioSource) return;
    // A fade still under way would go on lowering the volume that is reset below, and its
    // completion would deactivate the sound's object again.
    tween::Kill(*fallAudioSource);
    fallAudioSource->SetVolume(1);
    fallAudioSource->Object().SetActive(true);
}

void Gift::Opened() {
    Statistics::onOpenGift.Raise();
    SocialAchievements::OpenAchievementProgressSteps("is_that_all_for_me", 1);
    CanInteractBool = false;
    for (const SpawnedObjects& entry : spawnedObjects)
        Pool::Take(entry.spawnedObject, Object().Position() + entry.spawnPositionOffset, Object().Rotation());
    SpawnRandomObject();
    // Returns the bar to its resting state before pooling, so that the next user of this object
    // does not find it filled.
    ResetProgress();
    Pool::Return(Object());
}

void Gift::SpawnRandomObject() const {
    const RandomSpawnedObjects entry = Random::Pick(randomSpawnedObjects);
    const Vec3 position = Object().Position() + entry.spawnPositionOffset;
    SceneObject* made = entry.spawnType == RandomSpawnedObjects::SpawnType::ObjectPool
                            ? Pool::Take(entry.randomSpawnedObject, position, Object().Rotation())
                            : entry.randomSpawnedObject.Instantiate(position, Object().Rotation());
    // The goal is a fixed scale of 1, so whatever scale a template was given is lost here.
    if (made) tween::Scale(*made, Vec3(1), kGrowSeconds).From(Vec3(kSmallestScale));
}

void Gift::OnCollision(const Collider& other) {
    // Takes ground that SettleOnGround turns down, such as a surface that has moved, if its layer
    // is in the mask. A gift already at rest is left alone, which keeps the fade from starting
    // twice.
    if (!moving || !groundLayerMask.Contains(other.Object().Layer())) return;
    EndFall();
    if (_rigidbody) _rigidbody->SetKinematic(true);
}

void Gift::EndFall() {
    moving = false;
    if (!fallAudioSource) return;
    tween::Volume(*fallAudioSource, 0, kFadeSeconds).OnComplete(*this, [this] {
        fallAudioSource->Object().SetActive(false);
    });
}

}  // namespace hm
