/*
 * Gives each named item an id hashed from its name and registers it under that id as it is read,
 * so that saved data can refer to items by number. Attributes and actions are looked up on the
 * item first and then on its category.
 */
#include "platform/inventory/items/ItemDefinition.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/content/Variant.h"
#include "platform/core/Engine.h"

namespace hm {
namespace {

/// Every named item by its id. Items enter as they are read.
struct ItemRegister {
    std::map<std::uint32_t, const ItemDefinition*> byId;
};

}  // namespace

HM_ASSET(ItemDefinition, "item");

void ItemDefinition::Describe(Fields<ItemDefinition>& fields) {
    fields.Field("category", &ItemDefinition::category)
        .Field("attributes", &ItemDefinition::attributes)
        .Field("actions", &ItemDefinition::actions);
}

void ItemDefinition::OnRead(Reader& reader, const Node& node) {
    std::erase(actions, nullptr);
    // An unnamed item returns before it can enter the register, where all empty names would share
    // one id.
    if (Name().empty()) return reader.Error(node, "an item must be named, not defined on the spot");
    if (node["category"].IsNull()) reader.Error(node, "an item needs a category");
    const auto [entry, isNew] = Use<ItemRegister>().byId.try_emplace(Id(), this);
    if (!isNew) reader.Error(node, fmt::format("has the same id as '{}': rename one", entry->second->Name()));
}

const ItemDefinition* ItemDefinition::FromId(std::uint32_t id) {
    const auto& byId = Use<ItemRegister>().byId;
    // An id not found may belong to an item that has not been read yet, so all items are requested
    // before the second look.
    if (!byId.contains(id)) AllAssets<ItemDefinition>();
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

std::uint32_t ItemDefinition::Id() const {
    // The FNV-1a hash.
    std::uint32_t hash = 2166136261u;
    // Unsigned letters keep bytes above 127 from spreading a sign into the upper bits. Renaming an
    // item changes its hash, so ids saved earlier no longer lead to it.
    for (const unsigned char letter : Name()) hash = (hash ^ letter) * 16777619u;
    return hash;
}

const ItemAttributeValue* ItemDefinition::FindAttribute(std::string_view name) const {
    const ItemAttributeValue* own = attributes.Find(name);
    return own || !category ? own : category->FindAttribute(name);
}

std::vector<ItemAction*> ItemDefinition::Actions() const {
    std::vector<ItemAction*> found;
    for (const auto& action : actions) found.push_back(action.get());
    if (category) category->CollectActions(found);
    return found;
}

}  // namespace hm
