/*
 * Plays sounds at given places on pooled copies of a template. OnStart fills the pool with
 * inactive copies; PlayOneShot lends the first inactive one and adds another when all are taken.
 * No list of lent sounds is kept, as being active is the mark.
 */
#include "game/core/sound/TAudioManager.h"

#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

HM_COMPONENT(TAudioManager);

void TAudioManager::Describe(Type<TAudioManager>& type) {
    type.Field("poolCount", &TAudioManager::poolCount, NotNegative)
        .Field("TAudioComponentTemplate", &TAudioManager::TAudioComponentTemplate);
}

TAudioManager* TAudioManager::Instance() {
    return Single<TAudioManager>();
}

void TAudioManager::OnStart() {
    for (int i = 0; i < poolCount; ++i) InstantiateNewAudioSource();
}

TAudioComponent* TAudioManager::PlayOneShot(Vec3 position, const AudioClip* clip) {
    TAudioComponent* sound = clip ? CurrentTAudioComponent() : nullptr;
    if (!sound) return nullptr;
    // From here on the sound counts as lent, so a second call in the same frame picks another.
    sound->Object().SetActive(true);
    sound->Object().SetPosition(position);
    sound->Play(clip, true);
    return sound;
}

TAudioComponent* TAudioManager::InstantiateNewAudioSource() {
    // A template without both components is refused, so the pool stays empty and PlayOneShot
    // returns null.
    if (!TAudioComponentTemplate.Get<TAudioComponent>() || !TAudioComponentTemplate.Get<AudioSource>()) {
        return nullptr;
    }
    SceneObject& object = *TAudioComponentTemplate.Instantiate(&Object());
    object.SetLocalPosition(Vec3(0));
    object.SetActive(false);
    return TAudioComponents.emplace_back(object.Get<TAudioComponent>());
}

TAudioComponent* TAudioManager::CurrentTAudioComponent() {
    for (TAudioComponent* sound : TAudioComponents) {
        // A null entry is passed over and stays in the list.
        if (sound && !sound->Object().IsActive()) return sound;
    }
    return InstantiateNewAudioSource();
}

}  // namespace hm
