#pragma once

#include "platform/math/Math.h"

namespace hm {

class Node;
class Reader;

/// A point of a rectangle. In data it is `Center`, `Top`, `TopLeft` and so on, or the two shares.
struct Anchor {
    Vec2 share{0.5f};  ///< Of the width and the height, from the bottom left corner.
};

void ReadValue(Reader& reader, const Node& node, Anchor& value);

/// Space kept free inside a rectangle. In data it is one number, `[horizontal, vertical]` or
/// `[left, top, right, bottom]`.
struct Insets {
    Vec2 bottomLeft{0}, topRight{0};

    Vec2 Total() const { return bottomLeft + topRight; }
};

void ReadValue(Reader& reader, const Node& node, Insets& value);

}  // namespace hm
