/*
 * Builds tweens for the values of widgets and their components. Plain members go through Member,
 * while values behind accessors get lambdas of their own. Moves use the pose tweens, since a
 * widget's anchored position is its object's local position.
 */
#include "platform/widgets/WidgetTweens.h"

#include "platform/tween/PoseTweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace hm::tween {
namespace {

/// `value` is a member of `owner`.
template <class T>
Tween Member(const Lifetime& owner, std::string_view channel, T& value, T to, float seconds) {
    // Both lambdas hold a reference to `value`, so it must live as long as `owner`.
    return Value(owner, channel, std::function<T()>([&value] { return value; }),
                 std::function<void(T)>([&value](T now) { value = now; }), to, seconds);
}

}  // namespace

Tween Alpha(CanvasGroup& group, float to, float seconds) {
    return Member(group, "alpha", group.alpha, to, seconds);
}

Tween Alpha(Graphic& graphic, float to, float seconds) {
    return Member(graphic, "alpha", graphic.color.a, to, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
    // This writes alpha too, on another channel than Alpha does.
    return Member(graphic, "color", graphic.color, to, seconds);
}

Tween Fill(Image& image, float to, float seconds) {
    return Value(
        image, "fill", [&image] { return image.FillAmount(); },
        [&image](float now) { image.SetFillAmount(now); }, to, seconds);
}

Tween Typing(Text& text, const std::string& value, float seconds) {
    // Comes first, as it sets the typed share to 1, which the tween then takes up from 0. With 20
    // glyphs in 2 seconds, 5 show after half a second.
    text.SetText(value);
    return Value(
               text, "typing", [] { return 0.0f; }, [&text](float now) { text.SetTypedShare(now); }, 1.0f,
               seconds)
        .From(0.0f)
        .Ease(Easing::Linear);
}

Tween AnchoredMove(Widget& widget, Vec2 to, float seconds) {
    return LocalMove(widget.Object(), {to, 0}, seconds);
}

Tween AnchoredMoveY(Widget& widget, float to, float seconds) {
    return LocalMoveAxis(widget.Object(), 1, to, seconds);
}

Tween Resize(Widget& widget, Vec2 to, float seconds) {
    // Size is the one after layout, so a stretching widget starts from the room it fills; the
    // first SetSize ends the stretching.
    return Value(
        widget.Object(), "size", [&widget] { return widget.Size(); },
        [&widget](Vec2 now) { widget.SetSize(now); }, to, seconds);
}

}  // namespace hm::tween
