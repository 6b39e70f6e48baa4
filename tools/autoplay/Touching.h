#pragma once

#include <string>

#include "platform/math/Math.h"

namespace hm {
class Widget;
}

namespace hm::autoplay {

class Player;

/// Waits until a finger could press the widget at `path`, scrolling its list if need be, and returns it.
Widget& ReachWidget(Player& player, const std::string& path);
/// Reaches the widget and taps its centre.
void TapWidget(Player& player, const std::string& path);

}  // namespace hm::autoplay
