#pragma once

#include <map>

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

private:
    std::map<const ItemDefinition*, Sprite> icons;
};

}  // namespace hm
