/*
 * Reads maps of attributes from data into typed values, and finds or prints them. Each name in a
 * map is looked up as an AttributeDeclaration asset, whose kind decides the type that
 * ReadAttribute reads and so the alternative that the variant holds. Find returns null for a name
 * without a value, which lets an item fall back on its category.
 */
#include "platform/inventory/items/ItemAttributes.h"

#include <algorithm>

#include "platform/geometry/Model.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/localisation/Localisation.h"

namespace hm {
namespace {

struct AttributeDeclaration final : Asset {
    enum class Kind { Flag, Count, Number, Vector, Term, Template, Item, Model };

    Kind kind = Kind::Flag;
};

void ReadValue(Reader& reader, const Node& node, AttributeDeclaration& declaration) {
    hm::ReadValue(reader, node, declaration.kind);
}

template <class T>
ItemAttributeValue ReadAs(Reader& reader, const Node& node) {
    T value{};
    ReadValue(reader, node, value);
    return value;
}

ItemAttributeValue ReadAttribute(Reader& reader, const Node& node, AttributeDeclaration::Kind kind) {
    using Kind = AttributeDeclaration::Kind;
    switch (kind) {
        case Kind::Flag: return ReadAs<bool>(reader, node);
        case Kind::Count: return ReadAs<int>(reader, node);
        case Kind::Number: return ReadAs<float>(reader, node);
        case Kind::Vector: return ReadAs<Vec3>(reader, node);
        // A term is checked as one but stored as a plain string, so the variant alone no longer
        // tells the two apart.
        case Kind::Term: IsTerm(reader, node); return ReadAs<std::string>(reader, node);
        case Kind::Template: return ReadAs<Template>(reader, node);
        case Kind::Item: return ReadAs<const ItemDefinition*>(reader, node);
        case Kind::Model: return ReadAs<const Model*>(reader, node);
    }
    // Reached only by a kind outside the list; the empty value holds the variant's first
    // alternative, a false flag.
    return {};
}

}  // namespace

HM_ASSET(AttributeDeclaration, "attribute");

const ItemAttributeValue* ItemAttributes::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(values, [&](const auto& each) { return each.first == name; });
    return found == values.end() ? nullptr : &found->second;
}

void ReadValue(Reader& reader, const Node& node, ItemAttributes& attributes) {
    if (!reader.Expect(node.IsMap(), node, "a map of attributes")) return;
    for (const auto& [name, value] : node.Entries()) {
        const Reader::InField field(reader, name.Text());
        const AttributeDeclaration* declaration = nullptr;
        ReadValue(reader, name, declaration);
        // A null value is left out of the list, so Find does not see it and an inherited value can
        // show through.
        if (declaration && !value.IsNull()) {
            attributes.values.emplace_back(name.Text(), ReadAttribute(reader, value, declaration->kind));
        }
    }
}

std::string ToText(const ItemAttributeValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            // Pointers print the name of their asset, and nothing when null. The last branch takes
            // numbers, strings and flags, which come out as true or false.
            if constexpr (std::is_pointer_v<T>) {
                return held ? held->Name() : "";
            } else if constexpr (std::is_same_v<T, Template>) {
                return std::string(held.Name());
            } else if constexpr (std::is_same_v<T, Vec3>) {
                return fmt::format("{} {} {}", held.x, held.y, held.z);
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

}  // namespace hm
