/*
 * Keeps one map of icons that lookups on demand and painting ahead both fill, so that an item
 * painted by either is not painted again by the other.
 */
#include "platform/inventory/items/ItemIcons.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/render/ModelIcon.h"

namespace hm {

Sprite ItemIcons::Of(const ItemDefinition* item) {
    const auto [entry, isNew] = icons.try_emplace(item);
    if (isNew && item && item->GetModel()) entry->second = Sprite::FromPicture(ModelIcon(*item->GetModel()));
    return entry->second;
}

void ItemIcons::PaintAhead() {
    if (std::exchange(paintingAhead, true)) return;
    ahead = AllAssets<ItemDefinition>();
    // Reversed so that `pop_back` hands the items out in their first order.
    std::ranges::reverse(ahead);
    Engine::Current().AddStep(Phase::EndOfFrame, [this] {
        while (!ahead.empty()) {
            const ItemDefinition* item = ahead.back();
            ahead.pop_back();
            // Skipped items need no painting, so the loop goes on within the frame.
            if (icons.contains(item) || !item->GetModel()) continue;
            Of(item);
            return;
        }
    });
}

}  // namespace hm
