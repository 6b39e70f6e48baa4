#pragma once

#include <string_view>

namespace hm {

class HUDManager;

/// The way to the scene's heads-up display.
struct GlobalHUD {
    /// Null in a scene without one.
    static hm::HUDManager* HUDManager();

    /// Shows a term's translation for the default duration: at once, or after `delay` seconds of game time.
    static void Dialog(std::string_view term, float delay = 0);
    static void Notification(std::string_view term, float delay = 0);
};

}  // namespace hm
