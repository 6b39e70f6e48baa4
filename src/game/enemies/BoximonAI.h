#pragma once

#include "game/enemies/Creature.h"
#include "platform/scene/Template.h"

namespace hm {

class Health;

/// The box creature: it chases the current body, and dies by itself unless it is killed first.
class BoximonAI final : public Creature {
public:
    static void Describe(Type<BoximonAI>& type);

    void Run() { animator->SetBool("Run Forward", true); }
    void Idle() { animator->SetBool("Run Forward", false); }
    void Death(Vec3 position, Vec3 force, SceneObject* attacker);
    void OnAttachCharacter(SceneObject* character);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    Routine Remove(bool wasKilled);

    Ref<SceneObject> _collider;
    std::vector<Template> spawnOnDeathPlainInstantiate;  ///< Only for a killer.
    std::vector<Template> spawnOnDeathObjectPool;
    Ref<SceneObject> spawnTransform;
    float timerLife = 20;  ///< Seconds left.

    Ref<Health> health;
    Ref<SceneObject> player;
    bool startTimer = false;
};

}  // namespace hm
