/*
 * Links categories to their parents and answers questions by walking up those links, for ancestry,
 * inherited attributes and actions. The walks end only because OnRead drops any parent that would
 * close a loop.
 */
#include "platform/inventory/items/ItemCategory.h"

#include <algorithm>

#include "platform/content/Variant.h"
#include "platform/inventory/items/ItemDefinition.h"

namespace hm {

HM_ASSET(ItemCategory, "category");

void ItemCategory::Describe(Fields<ItemCategory>& fields) {
    fields.Field("parents", &ItemCategory::parents)
        .Field("attributes", &ItemCategory::attributes)
        .Field("actions", &ItemCategory::actions);
}

void ItemCategory::OnRead(Reader& reader, const Node& node) {
    std::erase(actions, nullptr);
    // Nulls go first, since the loop test below calls through each parent.
    std::erase(parents, nullptr);
    if (std::erase_if(parents, [this](const ItemCategory* parent) { return parent->IsWithin(this); }) > 0) {
        reader.Error(node["parents"], "a category cannot descend from itself");
    }
}

bool ItemCategory::IsWithin(const ItemCategory* other) const {
    // A parent is null while the list that names it is being read.
    return this == other || std::ranges::any_of(parents, [other](const ItemCategory* parent) {
               return parent && parent->IsWithin(other);
           });
}

std::vector<const ItemDefinition*> ItemCategory::Items() const {
    std::vector<const ItemDefinition*> items = AllAssets<ItemDefinition>();
    std::erase_if(items, [this](const ItemDefinition* item) { return !item->IsIn(this); });
    return items;
}

const ItemAttributeValue* ItemCategory::FindAttribute(std::string_view name) const {
    if (const ItemAttributeValue* own = attributes.Find(name)) return own;
    for (const ItemCategory* parent : parents) {
        // The search goes depth first: the first parent's whole ancestry is tried before the
        // second parent.
        if (const ItemAttributeValue* inherited = parent->FindAttribute(name)) return inherited;
    }
    return nullptr;
}

void ItemCategory::CollectActions(std::vector<ItemAction*>& found) const {
    for (const auto& action : actions) {
        // Two parents may share an ancestor, whose actions would otherwise be listed twice. The
        // pointers found stay owned by their categories.
        if (std::ranges::count(found, action.get()) == 0) found.push_back(action.get());
    }
    for (const ItemCategory* parent : parents) parent->CollectActions(found);
}

}  // namespace hm
