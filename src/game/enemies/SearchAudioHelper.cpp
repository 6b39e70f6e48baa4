#include "platform/audio/AudioSource.h"
#include "platform/scene/Type.h"

namespace hm {

/// An author's note of which sources play a sound. The game does not read it.
class SearchAudioHelper final : public Component {
public:
    static void Describe(Type<SearchAudioHelper>& type) {
        type.Field("searchAudioName", &SearchAudioHelper::searchAudioName)
            .Field("audioSources", &SearchAudioHelper::audioSources);
    }

private:
    std::string searchAudioName;
    std::vector<Ref<AudioSource>> audioSources;
};

HM_COMPONENT(SearchAudioHelper);

}  // namespace hm
