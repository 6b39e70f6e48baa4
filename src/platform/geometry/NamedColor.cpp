/*
 * Keeps colours as named assets and reads a colour node either by its value or by such a name. A
 * scalar that starts with `#` is a value; any other scalar is a name.
 */
#include "platform/geometry/NamedColor.h"

#include "platform/content/Asset.h"
#include "platform/content/Values.h"

namespace hm {
namespace {

struct NamedColor : Asset {
    Color color;
};

void ReadValue(Reader& reader, const Node& node, NamedColor& named) {
    hm::ReadValue(reader, node, named.color);
}

HM_ASSET(NamedColor, "color");

}  // namespace

std::optional<Color> FindNamedColor(std::string_view name) {
    const auto* named = FindAsset<NamedColor>(name);
    return named ? std::optional(named->color) : std::nullopt;
}

bool IsColorName(const Node& node) {
    return node.IsScalar() && !node.Text().starts_with('#');
}

Color ReadColorOrName(Reader& reader, const Node& node) {
    if (IsColorName(node)) {
        const NamedColor* named = nullptr;
        hm::ReadValue(reader, node, named);
        // A name that finds no asset gives white.
        return named ? named->color : kWhite;
    }
    Color color;
    hm::ReadValue(reader, node, color);
    return color;
}

}  // namespace hm
