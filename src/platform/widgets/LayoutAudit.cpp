#include "platform/widgets/LayoutAudit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"

namespace hm {
namespace {

/// Fainter things are on their way in or out.
constexpr float kLeastAlpha = 0.3f;

/// Whether a tween is still taking the widget, or what it lies on, to where it will rest: it is judged once
/// there. A tween that loops for good is the widget's rest.
bool IsSettling(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (tween::IsUnderway(*each)) return true;
        for (const auto& component : each->Components()) {
            if (tween::IsUnderway(*component)) return true;
        }
    }
    return false;
}
constexpr float kSlackPixels = 2;

/// The screen is taken to be a phone of this diagonal, in inches, whatever its shape.
constexpr float kPhoneInches = 6;
constexpr float kDpPerInch = 160;
constexpr float kLeastTargetDp = 48;
/// The radius of a display's rounded corners.
constexpr float kCornerDp = 24;

struct Item {
    std::size_t depth;  ///< Its widget's position among the visible ones.
    bool isText;
    Rect rect;   ///< The part that shows, in pixels.
    Vec2 whole;  ///< Its size with what a scrolling list hides and where it takes touches, in pixels.
};

class Audit {
public:
    std::vector<std::string> Run() {
        for (std::size_t depth = 0; depth < widgets.size(); ++depth) Inspect(depth);
        for (auto lower = items.begin(); lower != items.end(); ++lower) {
            for (auto upper = lower + 1; upper != items.end(); ++upper) {
                if (lower->isText == upper->isText && Collide(*lower, *upper))
                    Report(lower->depth, "overlaps " + widgets[upper->depth]->Object().Path());
            }
        }
        return faults;
    }

    std::vector<std::string> RunTouch() {
        for (std::size_t depth = 0; depth < widgets.size(); ++depth) Inspect(depth);
        faults.clear();
        const float dp = std::hypot(screen.max.x, screen.max.y) / (kPhoneInches * kDpPerInch);
        for (auto lower = items.begin(); lower != items.end(); ++lower) {
            if (lower->isText) continue;
            const Vec2 size = lower->whole;
            if (std::min(size.x, size.y) < kLeastTargetDp * dp - 1)
                Report(lower->depth, fmt::format("is {:.0f} by {:.0f} dp, below {:.0f}", size.x / dp,
                                                 size.y / dp, kLeastTargetDp));
            if (InCorner(lower->rect, kCornerDp * dp)) Report(lower->depth, "lies in a corner of the screen");
        }
        // Targets drawn with their own margin may touch; the layout audit finds those that overlap.
        for (auto lower = items.begin(); lower != items.end(); ++lower) {
            for (auto upper = lower + 1; upper != items.end(); ++upper) {
                if (lower->isText != upper->isText && Collide(*lower, *upper))
                    Report(lower->depth, "meets " + widgets[upper->depth]->Object().Path());
            }
        }
        return faults;
    }

private:
    /// Whether a display rounded to that radius hides part of the rectangle.
    bool InCorner(const Rect& rect, float radius) const {
        for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec2 corner = screen.At(share);
            const Vec2 offset = glm::abs(glm::clamp(corner, rect.min, rect.max) - corner);
            if (offset.x < radius && offset.y < radius && glm::distance(offset, Vec2(radius)) > radius)
                return true;
        }
        return false;
    }

    void Inspect(std::size_t depth) {
        const SceneObject& object = widgets[depth]->Object();
        const Placement& placement = widgets[depth]->Placed();
        if (placement.tint.a < kLeastAlpha || IsSettling(object)) return;
        ForEachEnabled<Text>(object, [&](Text& text) {
            if (text.Value().empty() || text.color.a < kLeastAlpha) return;
            if (text.Overflows(placement.rect))
                Report(depth, fmt::format("is too small for \"{}\"", text.Value()));
            Add(depth, true, text.Extent(placement.rect));
        });
        bool isTarget = false;
        float reach = 0;
        ForEachEnabled<Control>(object, [&](Control& control) {
            if (control.IsBackground()) return;
            isTarget = true;
            reach = std::max(reach, control.TouchMargin());
        });
        // A control that covers the whole screen is there to catch taps beside a panel.
        const bool coversScreen =
            placement.rect.Transformed(placement.toSurface).Grown(kSlackPixels).Contains(screen);
        if (isTarget && placement.blocksTouches && !coversScreen) Add(depth, false, placement.rect, reach);
    }

    void Add(std::size_t depth, bool isText, const Rect& own, float reach = 0) {
        const Placement& placement = widgets[depth]->Placed();
        if (placement.rootCanvas->IsInWorld()) return;
        Rect rect = own.Transformed(placement.toSurface);
        const Vec2 whole = own.Grown(reach).Transformed(placement.toSurface).Size();
        if (placement.clip) rect = rect.Intersection(*placement.clip);
        rect = rect.Grown(-kSlackPixels);
        if (rect.IsEmpty()) return;
        if (!screen.Contains(rect)) Report(depth, "leaves the screen");
        items.push_back({depth, isText, rect, whole});
    }

    /// Whether the two overlap where nothing between them covers. A target is not compared with what lies on
    /// it or with what it lies on.
    bool Collide(const Item& lower, const Item& upper) const {
        const Rect shared = lower.rect.Intersection(upper.rect);
        if (shared.IsEmpty()) return false;
        const SceneObject& lowerObject = widgets[lower.depth]->Object();
        const SceneObject& upperObject = widgets[upper.depth]->Object();
        if (!(lower.isText && upper.isText) &&
            (upperObject.IsWithin(lowerObject) || lowerObject.IsWithin(upperObject)))
            return false;
        return std::none_of(
            widgets.begin() + long(lower.depth) + 1,
            widgets.begin() + long(std::max(upper.depth, lower.depth + 1)),
            [&](const Widget* between) { return Widgets::Catches(*between, shared.Center()); });
    }

    void Report(std::size_t depth, std::string_view fault) {
        faults.push_back(fmt::format("{} {}", widgets[depth]->Object().Path(), fault));
    }

    const std::span<Widget* const> widgets = Use<Widgets>().Visible();
    const Rect screen{{0, 0}, Use<Screen>().Size()};
    std::vector<Item> items;
    std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> AuditLayout() {
    return Audit().Run();
}

std::vector<std::string> AuditTouchTargets() {
    return Audit().RunTouch();
}

}  // namespace hm
