#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/scene/Type.h"

namespace hm {

/// Plays interface sounds for scene events.
class UIEffects final : public Component {
public:
    /// The audio manager's sounds play on when the object is hidden by the same press.
    enum class AudioEngine { AudioSource, AudioManager };

    static void Describe(Type<UIEffects>& type) {
        type.Field("defaultSound", &UIEffects::defaultSound)
            .Field("audioEngine", &UIEffects::audioEngine)
            .Operation("PlaySound", &UIEffects::PlaySound)
            .Operation("PlayDefaultSound", &UIEffects::PlayDefaultSound);
    }

    void PlayDefaultSound() const { PlaySound(defaultSound); }

    void PlaySound(const AudioClip* clip) const {
        if (audioEngine == AudioEngine::AudioManager) {
            Use<Audio>().PlayInterface(clip);
        } else if (auto* audioSource = Object().Get<AudioSource>()) {
            audioSource->PlayOnce(clip);
        }
    }

private:
    const AudioClip* defaultSound = nullptr;
    AudioEngine audioEngine = AudioEngine::AudioSource;
};

HM_COMPONENT(UIEffects);

}  // namespace hm
