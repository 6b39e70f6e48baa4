#pragma once

#include "platform/content/Asset.h"
#include "platform/inventory/items/ItemAction.h"
#include "platform/inventory/items/ItemAttributes.h"

namespace hm {

/// A kind of item (`category Key:`). Its items inherit its attributes and actions, and those of its parents.
class ItemCategory final : public Asset {
public:
    static void Describe(Fields<ItemCategory>& fields);
    void OnRead(Reader& reader, const Node& node);

    /// Whether this is `other` or descends from it; false for null.
    bool IsWithin(const ItemCategory* other) const;
    /// The items of this category and of its descendants, in the order of the data.
    std::vector<const ItemDefinition*> Items() const;

    /// Its own value, else that of the first parent that has one; or null.
    const ItemAttributeValue* FindAttribute(std::string_view name) const;
    /// Appends its own actions and then its parents'.
    void CollectActions(std::vector<ItemAction*>& found) const;

private:
    std::vector<const ItemCategory*> parents;
    ItemAttributes attributes;
    std::vector<std::unique_ptr<ItemAction>> actions;
};

}  // namespace hm
