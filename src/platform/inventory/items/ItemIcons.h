#pragma once

#include <map>
#include <vector>

#include "platform/widgets/Sprite.h"

namespace hm {

class ItemDefinition;

/// The engine's service that knows each item's icon: a picture of its "Model", painted when first asked for.
class ItemIcons {
public:
    /// Unset for null and for an item without a model.
    Sprite Of(const ItemDefinition* item);
    /// Shows the item by another picture from now on, as a weapon's skin does.
    void Override(const ItemDefinition* item, Sprite icon) { icons[item] = std::move(icon); }
    /// From now on paints one icon at the end of each frame, in the order of the data, until every item has
    /// one: each takes a few milliseconds, and a screen that opens on many items would otherwise paint them
    /// all in one frame.
    void PaintAhead();
    /// Whether the item's icon is at hand, so that showing it costs nothing.
    bool IsPainted(const ItemDefinition* item) const { return icons.contains(item); }

private:
    std::map<const ItemDefinition*, Sprite> icons;
    std::vector<const ItemDefinition*> ahead;  ///< Those still to be painted ahead, the next last.
    bool paintingAhead = false;
};

}  // namespace hm
