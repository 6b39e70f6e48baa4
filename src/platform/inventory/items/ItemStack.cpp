/*
 * Reads an amount of an item from a bare scalar or a two-element list.
 */
#include "platform/inventory/items/ItemStack.h"

#include "platform/inventory/items/ItemDefinition.h"

namespace hm {

void ReadValue(Reader& reader, const Node& node, ItemAmount& value) {
    if (!reader.Expect(node.IsScalar() || node.Items().size() == 2, node, "an item or [item, amount]"))
        return;
    // The bare form keeps this 1; the list form overwrites it.
    value.amount = 1;
    if (node.IsScalar()) return ReadValue(reader, node, value.item);
    ReadValue(reader, node.Items()[0], value.item);
    ReadValue(reader, node.Items()[1], value.amount);
    Positive(reader, node.Items()[1]);
}

}  // namespace hm
