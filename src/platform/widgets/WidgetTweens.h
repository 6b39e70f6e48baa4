#pragma once

#include <string>

#include "platform/tween/Tween.h"

namespace hm {

class CanvasGroup;
class Graphic;
class Image;
class Text;
class Widget;

/// The target of a widget's tweens is its object, like that of `Scale`; the others' is the component.
namespace tween {

Tween Alpha(CanvasGroup& group, float to, float seconds);
Tween Alpha(Graphic& graphic, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float to, float seconds);
/// Sets the text and lets its letters appear one by one, at a steady pace unless told otherwise.
Tween Typing(Text& text, const std::string& value, float seconds);

Tween AnchoredMove(Widget& widget, Vec2 to, float seconds);
Tween AnchoredMoveY(Widget& widget, float to, float seconds);
Tween Resize(Widget& widget, Vec2 to, float seconds);

}  // namespace tween
}  // namespace hm
