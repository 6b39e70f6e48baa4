#include "platform/widgets/LayoutAudit.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"

namespace hm {
namespace {

/// Fainter things are on their way in or out.
constexpr float kLeastAlpha = 0.3f;
constexpr float kSlackPixels = 2;

struct Item {
    std::size_t depth;  ///< Its widget's position among the visible ones.
    bool isText;
    Rect rect;  ///< The part that shows, in pixels.
};

class Audit {
public:
    std::vector<std::string> Run() {
        for (std::size_t depth = 0; depth < widgets.size(); ++depth) Inspect(depth);
        for (auto lower = items.begin(); lower != items.end(); ++lower) {
            for (auto upper = lower + 1; upper != items.end(); ++upper) {
                if (Collide(*lower, *upper))
                    Report(lower->depth, "overlaps " + widgets[upper->depth]->Object().Path());
            }
        }
        return faults;
    }

private:
    void Inspect(std::size_t depth) {
        const SceneObject& object = widgets[depth]->Object();
        const Placement& placement = widgets[depth]->Placed();
        if (placement.tint.a < kLeastAlpha) return;
        ForEachEnabled<Text>(object, [&](Text& text) {
            if (text.Value().empty() || text.color.a < kLeastAlpha) return;
            if (text.Overflows(placement.rect))
                Report(depth, fmt::format("is too small for \"{}\"", text.Value()));
            Add(depth, true, text.Extent(placement.rect));
        });
        bool isTarget = false;
        ForEachEnabled<Control>(object, [&](Control& control) { isTarget |= !control.IsBackground(); });
        // A control that covers the whole screen is there to catch taps beside a panel.
        const bool coversScreen =
            placement.rect.Transformed(placement.toSurface).Grown(kSlackPixels).Contains(screen);
        if (isTarget && placement.blocksTouches && !coversScreen) Add(depth, false, placement.rect);
    }

    void Add(std::size_t depth, bool isText, const Rect& own) {
        const Placement& placement = widgets[depth]->Placed();
        if (placement.rootCanvas->IsInWorld()) return;
        Rect rect = own.Transformed(placement.toSurface);
        if (placement.clip) rect = rect.Intersection(*placement.clip);
        rect = rect.Grown(-kSlackPixels);
        if (rect.IsEmpty()) return;
        if (!screen.Contains(rect)) Report(depth, "leaves the screen");
        items.push_back({depth, isText, rect});
    }

    bool Collide(const Item& lower, const Item& upper) const {
        const Rect shared = lower.rect.Intersection(upper.rect);
        if (lower.isText != upper.isText || shared.IsEmpty()) return false;
        const SceneObject& lowerObject = widgets[lower.depth]->Object();
        if (!lower.isText && widgets[upper.depth]->Object().IsWithin(lowerObject)) return false;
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

}  // namespace hm
