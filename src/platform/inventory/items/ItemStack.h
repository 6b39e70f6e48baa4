#pragma once

namespace hm {

class ItemCollection;
class ItemDefinition;
class Node;
class Reader;

/// So many of one item. In data `[Wood, 3]`, or just `Wood` for one.
struct ItemAmount {
    const ItemDefinition* item = nullptr;
    int amount = 0;

    bool operator==(const ItemAmount&) const = default;
};

void ReadValue(Reader& reader, const Node& node, ItemAmount& value);

/// So many of one item and the collection that they lie in, as they were when this was handed out.
struct ItemStack {
    const ItemDefinition* item = nullptr;
    int amount = 0;
    ItemCollection* collection = nullptr;

    explicit operator bool() const { return item != nullptr; }
};

}  // namespace hm
