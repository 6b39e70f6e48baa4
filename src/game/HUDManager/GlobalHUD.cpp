/*
 * Finds the scene's HUDManager anew at each call and hands it translated text with the default
 * duration of that kind of text; without a HUD, a dialog or notification is dropped before it is
 * translated.
 */
#include "game/HUDManager/GlobalHUD.h"

#include "game/HUDManager/HUDManager.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/World.h"

namespace hm {

HUDManager* GlobalHUD::HUDManager() {
    return Single<hm::HUDManager>();
}

void GlobalHUD::Dialog(std::string_view term, float delay) {
    if (auto* hud = HUDManager())
        hud->TextDialog(Localisation::Translate(term), hud->DefaultTextDialogDuration(), delay);
}

void GlobalHUD::Notification(std::string_view term, float delay) {
    if (auto* hud = HUDManager()) {
        hud->TextNotification(Localisation::Translate(term), hud->DefaultTextNotificationDuration(), delay);
    }
}

}  // namespace hm
