#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/widgets/Widget.h"

namespace hm {

class Button;
class Canvas;
class FingerRouter;
class Painter;

/// The engine's service that lays out, draws and touches the widgets of all canvases. Texts need a
/// `GlyphSource` among the services, and drawing needs an `SvgRasteriser` as well.
class Widgets {
public:
    Widgets();
    ~Widgets();

    /// Lays everything out and returns what shows, from back to front; valid until the next layout.
    std::span<Widget* const> Visible();
    bool IsVisible(const Widget& widget);
    /// The widget that stops a finger at these pixels from the bottom left corner, or null.
    Widget* At(Vec2 pixels);
    /// Whether a finger at the widget's centre would press a control of it or of a parent.
    bool IsReachable(Widget& widget);
    /// What was under the mouse when the latest frame was drawn.
    const Widget* Hovered() const { return hovered; }

    /// Adds all that shows to the screen's overlay.
    void Draw();

    /// Whether `widget`, as last laid out, stops a finger at these pixels.
    static bool Catches(const Widget& widget, Vec2 pixels);

private:
    friend class Button;
    friend class Canvas;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Collect(Widget& widget);
    Widget* TopmostAt(Vec2 pixels) const;
    void TakeInput();

    std::vector<Canvas*> canvases;  ///< In the order in which their objects were made.
    std::vector<Button*> shortcutButtons;
    std::vector<Widget*> visible;
    Ref<Widget> hovered;
    std::unique_ptr<FingerRouter> fingers;
    std::unique_ptr<Painter> painter;
};

}  // namespace hm
