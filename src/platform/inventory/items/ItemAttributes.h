#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Template.h"

namespace hm {

class ItemDefinition;
class Model;
class Node;
class Reader;

using ItemAttributeValue =
    std::variant<bool, int, float, Vec3, std::string, Template, const ItemDefinition*, const Model*>;

/// The named values of an item or a category. Data declares each name once with the kind of its values
/// (`attribute Heal Amount: Number`), so that a misspelt name or a wrong value is found when it is read.
class ItemAttributes {
public:
    const ItemAttributeValue* Find(std::string_view name) const;

    friend void ReadValue(Reader& reader, const Node& node, ItemAttributes& attributes);

private:
    std::vector<std::pair<std::string, ItemAttributeValue>> values;
};

/// A number as its digits, an asset as its name; empty for an unset one.
std::string ToText(const ItemAttributeValue& value);

}  // namespace hm
