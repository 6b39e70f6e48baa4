#pragma once

#include <memory>

#include "platform/content/Fields.h"

namespace hm {

/// The subclasses of `Base` that data can choose among. A `std::unique_ptr<Base>` field is written as a
/// subclass's name, or as a map from that name to its fields: `Wait` or `{Wait: {seconds: 2}}`.
template <class Base>
class Variants {
public:
    using Make = std::unique_ptr<Base> (*)(Reader&, const Node&);

    template <class T>
    static bool Register(std::string_view name) {
        Makers()[name] = [](Reader& reader, const Node& node) -> std::unique_ptr<Base> {
            auto made = std::make_unique<T>();
            ReadFields(reader, node, *made);
            return made;
        };
        return true;
    }

    static std::map<std::string_view, Make>& Makers() {
        static std::map<std::string_view, Make> makers;
        return makers;
    }
};

/// Leaves `value` null on a mistake.
template <class Base>
void ReadValue(Reader& reader, const Node& node, std::unique_ptr<Base>& value) {
    if (!reader.Expect(node.IsScalar() || node.Entries().size() == 1, node, "one type name with its fields"))
        return;
    const NodeEntry entry =
        node.IsScalar() ? NodeEntry{node, Node::Null(node.Where())} : node.Entries().front();
    const Reader::InField field(reader, entry.key.Text());
    const auto maker = Variants<Base>::Makers().find(entry.key.Text());
    if (maker == Variants<Base>::Makers().end()) return reader.Error(entry.key, "unknown type");
    value = maker->second(reader, entry.value);
}

}  // namespace hm

/// Lets data name `Class` wherever a `Base` is asked for. Stands in the class's source file.
#define HM_VARIANT(Base, Class) \
    [[maybe_unused]] static const bool kRegistered##Class = ::hm::Variants<Base>::Register<Class>(#Class)
