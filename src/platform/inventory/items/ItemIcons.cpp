#include "platform/inventory/items/ItemIcons.h"

#include "platform/inventory/items/ItemDefinition.h"
#include "platform/render/ModelIcon.h"

namespace hm {

Sprite ItemIcons::Of(const ItemDefinition* item) {
    const auto [entry, isNew] = icons.try_emplace(item);
    if (isNew && item && item->GetModel()) entry->second = Sprite::FromPicture(ModelIcon(*item->GetModel()));
    return entry->second;
}

}  // namespace hm
