/*
 * Plays a looped run while the snowman sprints, a looped walk when the sprint ends or it respawns,
 * and its death sound once. All of them share one source and each replaces the last, so the latest
 * event decides what is heard.
 */
#include "game/enemies/snowman/SnowmanSounds.h"

#include "game/enemies/snowman/SnowmanVoice.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/abilities/Gaits.h"
#include "platform/character/health/Health.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(SnowmanSounds);

void SnowmanSounds::Describe(Type<SnowmanSounds>& type) {
    type.Field("walkSound", &SnowmanSounds::walkSound)
        .Field("runSound", &SnowmanSounds::runSound)
        .Field("deathSound", &SnowmanSounds::deathSound)
        .Field("snowmanAudioSource", &SnowmanSounds::snowmanAudioSource);
}

void SnowmanSounds::OnCreate() {
    health = Object().Get<Health>();
}

void SnowmanSounds::OnEnable() {
    Object().Bus(kOnCharacterAbilityActive).Subscribe(WhileEnabled(), [this](Ability& ability, bool active) {
        OnAbilityActive(ability, active);
    });
    Object().Bus(kOnDeath).Subscribe(WhileEnabled(), [this](Vec3, Vec3, SceneObject*) {
        PlaySnowmanSound(snowmanAudioSource, deathSound, Playing::Once);
    });
    // Death left an unlooped clip on the source, so the walk has to be started afresh.
    Object().Bus(kOnRespawn).Subscribe(WhileEnabled(), [this] {
        PlaySnowmanSound(snowmanAudioSource, walkSound, Playing::Looped);
    });
}

void SnowmanSounds::OnAbilityActive(const Ability& ability, bool active) const {
    // Without the test for life, a sprint that ends after the death would replace the death sound
    // with the walk.
    if (!dynamic_cast<const Sprint*>(&ability) || !health || !health->IsAlive()) return;
    PlaySnowmanSound(snowmanAudioSource, active ? runSound : walkSound, Playing::Looped);
}

}  // namespace hm
