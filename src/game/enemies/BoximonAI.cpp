/*
 * Runs the life of one creature: it points the behaviour tree at the current character, counts
 * down the remaining seconds, and on death plays the animation, leaves its effects and destroys
 * the object. When time runs out the death is asked of Health, while Death does the visible part
 * and starts the delayed removal.
 */
#include "game/enemies/BoximonAI.h"

#include "game/Social/SocialAchievements.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/health/Health.h"
#include "platform/core/Time.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

constexpr float kRemovalDelay = 2;
constexpr float kSpawnRise = 0.1f;

}  // namespace

HM_COMPONENT(BoximonAI);

void BoximonAI::Describe(Type<BoximonAI>& type) {
    type.Field("_collider", &BoximonAI::_collider)
        .Field("spawnOnDeathPlainInstantiate", &BoximonAI::spawnOnDeathPlainInstantiate)
        .Field("spawnOnDeathObjectPool", &BoximonAI::spawnOnDeathObjectPool)
        .Field("spawnTransform", &BoximonAI::spawnTransform)
        .Field("timerLife", &BoximonAI::timerLife, Positive)
        .Operation("Run", &BoximonAI::Run)
        .Operation("Idle", &BoximonAI::Idle)
        .Operation("Death", &BoximonAI::Death);
}

void BoximonAI::OnCreate() {
    player = FindWithTag("Player");
    health = Object().Get<Health>();
}

void BoximonAI::OnEnable() {
    // Hands over the character known so far; the callback below replaces it when it is given
    // another.
    OnAttachCharacter(player);
    FollowCharacter(WhileEnabled(), [this](SceneObject* character) { OnAttachCharacter(character); });
    startTimer = true;
}

void BoximonAI::OnAttachCharacter(SceneObject* character) {
    // A null character is ignored, so the tree keeps the last one as its target.
    if (!character) return;
    player = character;
    behaviorTree->Variables().Set("PlayerCharacter", player);
}

void BoximonAI::OnFrame() {
    if (!startTimer) return;
    timerLife -= Time::Delta();
    if (timerLife > 0) return;
    // Cleared first, so that the countdown asks for death only once.
    startTimer = false;
    if (health) health->ImmediateDeath();
}

void BoximonAI::Death(Vec3, Vec3, SceneObject* attacker) {
    SocialAchievements::OpenAchievement("thats_not_faster_than_bullet");
    // A kill also ends the countdown, which could otherwise run out during the removal delay and
    // call ImmediateDeath on a creature already dying.
    startTimer = false;
    if (_collider) _collider->SetActive(false);
    // The tree stops before Idle, so that it no longer steers the creature while it dies.
    behaviorTree->SetEnabled(false);
    Idle();
    animator->SetTrigger("Die");
    // Passes on a bool and not the pointer, as the attacker may be gone when the delay is over.
    Start(Remove(attacker != nullptr));
}

Routine BoximonAI::Remove(bool wasKilled) {
    co_await Seconds(kRemovalDelay);
    // Measured after the delay, and from its own object if no spawnTransform is set; a height of 2
    // becomes 2.1.
    const Vec3 place = (spawnTransform ? *spawnTransform : Object()).Position() + kUp * kSpawnRise;
    // Rewards need an attacker, while the pooled effects below appear either way.
    if (wasKilled) {
        for (const Template& reward : spawnOnDeathPlainInstantiate)
            reward.Instantiate(place, Object().Rotation());
    }
    for (const Template& effect : spawnOnDeathObjectPool) Pool::Take(effect, place, Object().Rotation());
    Destroy(Object());
}

}  // namespace hm
