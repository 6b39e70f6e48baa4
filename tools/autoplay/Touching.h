#pragma once

#include <string>

#include "platform/math/Math.h"

namespace hm {
class SceneObject;
class Widget;
}  // namespace hm

namespace hm::autoplay {

class Player;

/// The object's widget, if it has one. The game gives every active object on a canvas its widget when it lays
/// them out, as for each drawn frame; this lays them out first, as a look at the screen would.
Widget* FindWidget(const SceneObject& object);
/// The object's own widget; the step fails when it has none. Unlike `Widget::Of`, it gives none to an object
/// that the game would not give one.
Widget& WidgetOn(const SceneObject& object);
/// Waits until a finger could press the widget at `path`, scrolling its list if need be, and returns it.
Widget& ReachWidget(Player& player, const std::string& path);
/// Reaches the widget and taps its centre.
void TapWidget(Player& player, const std::string& path);

}  // namespace hm::autoplay
