#pragma once

#include <map>
#include <optional>
#include <type_traits>

#include "platform/content/EnumNames.h"
#include "platform/content/Reader.h"
#include "platform/math/Color.h"

/// A type can stand in game data when there is a `ReadValue` for it. A wrong value is reported and leaves
/// `value` as it was.
namespace hm {

void ReadValue(Reader& reader, const Node& node, bool& value);
void ReadValue(Reader& reader, const Node& node, int& value);
void ReadValue(Reader& reader, const Node& node, float& value);
void ReadValue(Reader& reader, const Node& node, std::string& value);
/// Vectors are lists of numbers; one number stands for all of them.
void ReadValue(Reader& reader, const Node& node, Vec2& value);
void ReadValue(Reader& reader, const Node& node, Vec3& value);
void ReadValue(Reader& reader, const Node& node, Vec4& value);
/// "#rrggbb", "#rrggbbaa", or a list of three or four numbers.
void ReadValue(Reader& reader, const Node& node, Color& value);
/// Keeps the node, to be read later.
void ReadValue(Reader& reader, const Node& node, Node& value);

/// The position of the node's text among `names`; `fallback` when it is none of them, which is reported.
size_t ReadChoice(Reader& reader, const Node& node, std::span<const std::string_view> names, size_t fallback);

template <class E>
requires std::is_enum_v<E>
void ReadValue(Reader& reader, const Node& node, E& value) {
    value = static_cast<E>(ReadChoice(reader, node, EnumNames<E>(), static_cast<size_t>(value)));
}

template <class T>
void ReadValue(Reader& reader, const Node& node, std::optional<T>& value) {
    value = T{};
    ReadValue(reader, node, *value);
}

template <class T>
void ReadValue(Reader& reader, const Node& node, std::vector<T>& values) {
    if (!reader.Expect(node.IsList(), node, "a list")) return;
    values.clear();
    values.resize(node.Items().size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (!node.Items()[i].IsNull()) ReadValue(reader, node.Items()[i], values[i]);
    }
}

template <class T, class Less>
void ReadValue(Reader& reader, const Node& node, std::map<std::string, T, Less>& values) {
    if (!reader.Expect(node.IsMap(), node, "a map")) return;
    values.clear();
    for (const NodeEntry& entry : node.Entries()) {
        const Reader::InField field(reader, entry.key.Text());
        ReadValue(reader, entry.value, values[entry.key.Text()]);
    }
}

/// A further condition on a field, tested after it was read.
using FieldCheck = void (*)(Reader&, const Node&);
void Positive(Reader& reader, const Node& node);
void NotNegative(Reader& reader, const Node& node);

}  // namespace hm
