/*
 * Carries the position of the wind's sound object through a save; with no manager or no such
 * object, neither direction does anything.
 */
#include "game/Save/components/WindManagerSaver.h"

#include "game/world/weather/WindManager.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(WindManagerSaver);

void WindManagerSaver::OnCreate() {
    windManager = Object().Get<WindManager>();
}

// Asked anew on each use rather than kept, so it follows whatever object the manager gives at the
// time.
SceneObject* WindManagerSaver::Sound() const {
    return windManager ? windManager->WindAudioTransform() : nullptr;
}

void WindManagerSaver::OnSave(const std::string&, const SaveSettings& settings) {
    if (Sound()) settings.Save(uniqueKey + "WindPosition", Sound()->Position());
}

void WindManagerSaver::OnLoad(const std::string&, const SaveSettings& settings) {
    if (Vec3 place; Sound() && settings.Load(uniqueKey + "WindPosition", place)) Sound()->SetPosition(place);
}

}  // namespace hm
