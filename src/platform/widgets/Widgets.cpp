#include "platform/widgets/Widgets.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/plan/FramePlanner.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FingerRouter.h"
#include "platform/widgets/paint/Painter.h"
#include "platform/widgets/paint/SvgRasteriser.h"

namespace hm {
namespace {

/// Canvases in the world lie behind all on the screen.
std::pair<bool, int> Depth(const Widget* widget) {
    return {!widget->Placed().rootCanvas->IsInWorld(), widget->Placed().order};
}

}  // namespace

Widgets::Widgets() : fingers(std::make_unique<FingerRouter>(*this)) {
    Use<Input>();
    Engine::Current().AddStep(Phase::Controls, [this] { TakeInput(); });
}

Widgets::~Widgets() = default;

std::span<Widget* const> Widgets::Visible() {
    visible.clear();
    for (Canvas* canvas : canvases) {
        const SceneObject* parent = canvas->Object().Parent();
        if (parent && parent->GetInParents<Canvas>()) continue;
        Widget& root = canvas->GetWidget();
        root.Place();
        Collect(root);
    }
    return visible;
}

bool Widgets::IsVisible(const Widget& widget) {
    return std::ranges::count(Visible(), &widget) > 0;
}

Widget* Widgets::At(Vec2 pixels) {
    Visible();
    return TopmostAt(pixels);
}

bool Widgets::IsReachable(Widget& widget) {
    const Widget* hit = At(widget.ScreenRect().Center());
    if (!hit || !widget.Object().IsActive() || !widget.Object().IsWithin(hit->Object())) return false;
    bool usable = false;
    ForEachEnabled<Control>(hit->Object(), [&](Control& control) { usable |= control.IsInteractable(); });
    return usable && hit->Placed().interactable;
}

namespace {

/// Where the widget's rectangle lies in the world, on a canvas there.
Bounds WorldBounds(const Placement& placement) {
    const Rect onSurface = placement.rect.Transformed(placement.toSurface);
    const Mat4 toWorld = placement.rootCanvas->Object().WorldMatrix();
    Bounds bounds;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        bounds.Add(Vec3(toWorld * Vec4(onSurface.At(corner), 0, 1)));
    return bounds;
}

}  // namespace

void Widgets::Draw() {
    if (!Provided<GlyphSource>() || !Provided<SvgRasteriser>()) return;
    Screen& screen = Use<Screen>();
    if (!painter)
        painter =
            std::make_unique<Painter>(*Provided<GlyphSource>(), *Provided<SvgRasteriser>(), screen.overlay);
    painter->BeginFrame(screen.Size());

    // The world's widgets go first and the screen's after, each in their own order: the device draws the two
    // apart, so mixing them would only split the batch into more draw calls. What stands in the world is
    // culled as a mesh would be, or it would cost draw calls behind walls and beyond the fog: a canvas as a
    // whole by its size and room, so that writing goes with the sheet that it is on, and each widget by
    // sight.
    const FramePlanner* surroundings = Use<Renderer>().Surroundings();
    const Canvas* lastCanvas = nullptr;
    bool canvasShows = true;
    for (const bool inWorld : {true, false}) {
        for (const Widget* widget : Visible()) {
            const Placement& placement = widget->Placed();
            if (placement.rootCanvas->IsInWorld() != inWorld) continue;
            if (inWorld) {
                if (surroundings && placement.rootCanvas != lastCanvas) {
                    lastCanvas = placement.rootCanvas;
                    canvasShows = surroundings->Shows(WorldBounds(lastCanvas->GetWidget().Placed()));
                }
                if (surroundings && (!canvasShows || !surroundings->View().Sees(WorldBounds(placement))))
                    continue;
                painter->BeginWorldCanvas(placement.rootCanvas->Object().WorldMatrix());
            } else {
                painter->BeginScreenCanvas(Canvas::ScreenScale());
            }
            painter->BeginWidget(placement.toSurface, placement.tint, placement.clip);
            ForEachEnabled<WidgetPart>(widget->Object(),
                                       [&](WidgetPart& part) { part.Paint(*painter, placement.rect); });
        }
    }
    screen.overlay.SetClip(std::nullopt);
    screen.overlay.PlaceOnScreen();

    const Input& input = Use<Input>();
    hovered = input.MouseCaptured() ? nullptr : TopmostAt(input.MousePosition());
}

bool Widgets::Catches(const Widget& widget, Vec2 pixels) {
    const Placement& placement = widget.Placed();
    if (!placement.blocksTouches || glm::determinant(placement.toSurface) == 0) return false;
    const std::optional<Vec2> onSurface = placement.rootCanvas->ScreenToSurface(pixels);
    if (!onSurface || (placement.clip && !placement.clip->Contains(*onSurface))) return false;
    const Vec2 point = inverse(placement.toSurface) * Vec3(*onSurface, 1);
    bool caught = false;
    ForEachEnabled<WidgetPart>(widget.Object(),
                               [&](WidgetPart& part) { caught |= part.Catches(placement.rect, point); });
    return caught;
}

void Widgets::Add(Canvas& canvas) {
    const auto id = [](const Canvas* each) { return each->Object().Id(); };
    canvases.insert(std::ranges::upper_bound(canvases, id(&canvas), {}, id), &canvas);
}

void Widgets::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void Widgets::Collect(Widget& widget) {
    if (widget.Placed().hidden) return;
    if (widget.Placed().tint.a > 0)
        visible.insert(std::ranges::upper_bound(visible, Depth(&widget), {}, Depth), &widget);
    widget.PlaceChildren();
    for (SceneObject* child : widget.Object().Children()) {
        if (child->IsActive()) Collect(Widget::Of(*child));
    }
}

Widget* Widgets::TopmostAt(Vec2 pixels) const {
    if (!Rect{{0, 0}, Use<Screen>().Size()}.Contains(pixels)) return nullptr;
    const auto found =
        std::find_if(visible.rbegin(), visible.rend(), [&](Widget* each) { return Catches(*each, pixels); });
    return found == visible.rend() ? nullptr : *found;
}

void Widgets::TakeInput() {
    fingers->Route(Use<Input>());
    const auto pressed = std::ranges::find_if(shortcutButtons, [this](Button* button) {
        if (!button->ShortcutJustPressed()) return false;
        // What lies on a backdrop, as its own child, does not take the backdrop's key away.
        const Widget* hit = At(button->GetWidget().ScreenRect().Center());
        const bool underOwnChild =
            hit && hit != &button->GetWidget() && hit->Object().IsWithin(button->Object());
        return underOwnChild ? button->IsInteractable() && hit->Placed().interactable
                             : IsReachable(button->GetWidget());
    });
    if (pressed != shortcutButtons.end()) {
        Use<Input>().ConsumeKeyPresses();
        (*pressed)->Click();
        return;
    }
    // A key whose button is in plain sight but not interactable is refused where the player sees it.
    const auto refused = std::ranges::find_if(shortcutButtons, [this](Button* button) {
        if (button->IsInteractable() || !button->ShortcutJustPressed()) return false;
        const Widget* hit = At(button->GetWidget().ScreenRect().Center());
        return hit && hit->Placed().interactable &&
               (hit->Object().IsWithin(button->Object()) || button->Object().IsWithin(hit->Object()));
    });
    if (refused == shortcutButtons.end()) return;
    Use<Input>().ConsumeKeyPresses();
    (*refused)->OnRefuse();
}

}  // namespace hm
