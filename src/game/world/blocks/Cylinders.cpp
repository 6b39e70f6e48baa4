/*
 * Turns each snowman to a random heading once, and collects the audio sources found under the
 * listed holders. The sources are switched off at creation and stay silent until `PlayAudio`;
 * `StopAudio` switches them off again. Both work on the list that `OnCreate` builds.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/scene/Type.h"

namespace hm {

/// The laboratory's glass cylinders: each snowman in them faces its own way, and their hum starts out of
/// step.
class Cylinders final : public Component {
public:
    static void Describe(Type<Cylinders>& type) {
        type.Field("snowmen", &Cylinders::snowmen)
            .Field("objectsWithAudioSources", &Cylinders::objectsWithAudioSources)
            .Operation("PlayAudio", &Cylinders::PlayAudio)
            .Operation("StopAudio", &Cylinders::StopAudio);
    }

    void PlayAudio() {
        for (AudioSource* source : audioSources) {
            if (!source || !source->Clip()) continue;
            source->SetEnabled(true);
            // Each source draws its own starting point within its own clip: of two with an 8
            // second clip, one may begin at 2 and the other at 7.
            source->SetPlaybackTime(Random::Range(0.0f, source->Clip()->Length()));
            source->Play();
        }
    }

    void StopAudio() {
        for (AudioSource* source : audioSources) {
            if (source) source->SetEnabled(false);
        }
    }

    void OnCreate() override {
        for (SceneObject* snowman : snowmen) {
            if (!snowman) continue;
            Vec3 angles = snowman->LocalEuler();
            // Only the heading changes; any tilt set in the scene is kept.
            angles.y = Random::Range(-180.0f, 180.0f);
            snowman->SetLocalEuler(angles);
        }
        for (const SceneObject* holder : objectsWithAudioSources) {
            if (!holder) continue;
            for (AudioSource* source : holder->GetAllInChildren<AudioSource>())
                audioSources.emplace_back(source);
        }
        // This has to follow the search, as it would otherwise find an empty list.
        StopAudio();
    }

private:
    std::vector<Ref<SceneObject>> snowmen;
    std::vector<Ref<SceneObject>> objectsWithAudioSources;
    std::vector<Ref<AudioSource>> audioSources;
};

HM_COMPONENT(Cylinders);

}  // namespace hm
