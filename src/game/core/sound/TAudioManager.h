#pragma once

#include "game/core/sound/TAudioComponent.h"
#include "platform/scene/Template.h"

namespace hm {

/// Plays short positional sounds on a pool of sound objects, which grows when it runs dry.
class TAudioManager final : public Component {
public:
    static void Describe(Type<TAudioManager>& type);
    /// Null in a scene without one.
    static TAudioManager* Instance();

    /// The caller may change or tween the lent source. Null, and no sound, for a missing clip.
    TAudioComponent* PlayOneShot(Vec3 position, const AudioClip* clip);

    void OnStart() override;

private:
    TAudioComponent* InstantiateNewAudioSource();
    TAudioComponent* CurrentTAudioComponent();

    int poolCount = 10;
    Template TAudioComponentTemplate;
    std::vector<Ref<TAudioComponent>> TAudioComponents;
};

}  // namespace hm
