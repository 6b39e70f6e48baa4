#pragma once

#include "game/enemies/Creature.h"
#include "game/player/ClothSnowman.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"

namespace hm {

class AudioClip;
class AudioSource;
class Health;
class NavigationAgent;
class Respawner;

/// A hostile snowman. It carries out the states that its tree chooses and opens the doors in its way
/// (SnowmanAI.cpp); killed, it leaves and, unless it is a professor, comes back elsewhere (SnowmanDeath.cpp).
class SnowmanAI final : public Creature {
public:
    static void Describe(Type<SnowmanAI>& type);

    /// The states do nothing to a dead snowman.
    void SnowmanIdle();
    void SnowmanWalk();
    void SnowmanRun();
    void SnowmanAttack();
    void SnowmanOpenGift() { StandAnd("OpenGift"); }
    void SnowmanLook() { StandAnd("Look"); }

    /// Lays down a snowman that was saved dead, without the rewards of a kill.
    void OnLoadDeath();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Start(SettleSpeeds()); }
    void OnPhysicsStep() override;

private:
    Routine SettleSpeeds();
    bool IsAlive() const;
    void StandAnd(std::string_view trigger);
    void Go(float metresPerSecond, float gait, const AudioClip* sound);
    void SnowmanTakeHit();
    void OnCemeteryEnter();
    void OnCemeteryExit();

    void OnDeath(const SceneObject* attacker);
    /// `spills`: whether it leaves blood on the church's floor, which a load finds already restored.
    void SnowmanDeath(bool spills);
    void MoveStart();
    void MoveComplete();
    void DeathEffectOutGround();
    void Respawn();
    void OnRespawn();
    void SetAwake(bool awake);
    void SetTag(const std::string& tag);

    ClothSnowman snowmanType = ClothSnowman::Default;
    const AudioClip* walkSound = nullptr;
    const AudioClip* runSound = nullptr;
    const AudioClip* attackSound = nullptr;
    const AudioClip* takeHitSound = nullptr;
    const AudioClip* deathSound = nullptr;
    const AudioClip* moveDownSound = nullptr;
    Ref<AudioSource> snowmanAudioSource;
    std::vector<Template> soulDeathSnowmanNormal;
    std::vector<Template> soulDeathSnowmanCemetery;  ///< While the player is in the cemetery.
    LayerMask snowGroundLayerMask = LayerMask::Of(0);
    LayerMask churchLayerMask = LayerMask::Of(0);
    /// Layers that the ray to the ground under a fallen snowman passes through: things lying loose on it and
    /// creatures on it.
    LayerMask looseLayerMask;
    Template snowmanBlood;
    Template deathEffectOutGround;
    Ref<SceneObject> snowmanCollider;
    LayerMask layerMaskCheckDoor;
    float m_SpeedWalk = 1.5f;  ///< Metres a second; the start step scales it.

    Ref<Health> health;
    Ref<Respawner> characterRespawner;
    Ref<NavigationAgent> pathAgent;
    Ref<SceneObject> player;
    float m_SpeedRun = 3.5f;
    float speed = 1;  ///< The animator's gait: 1 walks and 2 runs.
    Tween tweenSpeed;
};

}  // namespace hm
