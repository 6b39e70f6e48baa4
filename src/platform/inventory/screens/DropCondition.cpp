/*
 * Supplies a rule that admits items by category, registered as a variant of `DropCondition` so
 * that data can choose it.
 */
#include "platform/inventory/screens/DropCondition.h"

#include "platform/content/Variant.h"
#include "platform/inventory/items/ItemDefinition.h"

namespace hm {
namespace {

/// Lets only the items of one category in.
struct CategoryCondition final : DropCondition {
    static void Describe(Fields<CategoryCondition>& fields) {
        fields.Field("category", &CategoryCondition::category);
    }

    // Without a category `IsIn` is false and nothing can be dropped.
    bool CanDrop(const ItemDrag& drag) const override { return drag.source.item->IsIn(category); }

    const ItemCategory* category = nullptr;
};

}  // namespace

HM_VARIANT(DropCondition, CategoryCondition);

}  // namespace hm
