#pragma once

#include "platform/content/Asset.h"
#include "platform/inventory/items/ItemStack.h"

namespace hm {

/// What one crafting takes and gives (`recipe Bandage:`). The first output is the main one.
struct Recipe final : Asset {
    static void Describe(Fields<Recipe>& fields);
    void OnRead(Reader& reader, const Node& node);

    std::vector<ItemAmount> ingredients;
    std::vector<ItemAmount> output;
};

}  // namespace hm
