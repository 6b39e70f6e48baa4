#include "game/core/GlobalCache.h"
#include "platform/content/Variant.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/inventory/screens/DropCondition.h"

namespace hm {
namespace {

/// Keeps equippable items from being dragged out of the equipment.
class EquippableCondition final : public DropCondition {
public:
    bool CanDrop(const ItemDrag& drag) const override {
        const GlobalCache* cache = GlobalCache::Instance();
        return !cache || !drag.source.item->IsIn(cache->EquippableCategory());
    }
};

}  // namespace

HM_VARIANT(DropCondition, EquippableCondition);

}  // namespace hm
