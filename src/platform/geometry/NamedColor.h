#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Color.h"

namespace hm {

class Node;
class Reader;

/// A colour that all models share, written `color Name: "#rrggbb"`.
std::optional<Color> FindNamedColor(std::string_view name);

bool IsColorName(const Node& node);
/// Reads a colour or the name of a shared one.
Color ReadColorOrName(Reader& reader, const Node& node);

}  // namespace hm
