/*
 * Reads anchors and insets from data, choosing the form by the shape of the node.
 */
#include "platform/widgets/Anchor.h"

#include "platform/content/Values.h"

namespace hm {
namespace {

/// Row by row from the bottom.
enum class NamedPoint { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

}  // namespace

void ReadValue(Reader& reader, const Node& node, Anchor& value) {
    if (node.IsList()) return ReadValue(reader, node, value.share);
    NamedPoint point = NamedPoint::Center;
    ReadValue(reader, node, point);
    // The enum's order carries this: TopRight is 8, column 2 and row 2, so (1, 1); Left is 3, so
    // (0, 0.5).
    value.share = Vec2(int(point) % 3, int(point) / 3) * 0.5f;
}

void ReadValue(Reader& reader, const Node& node, Insets& value) {
    if (node.Items().size() == 4) {
        Vec4 sides(0);
        ReadValue(reader, node, sides);
        // `[1, 2, 3, 4]` becomes bottomLeft (1, 4) and topRight (3, 2).
        value = {{sides.x, sides.w}, {sides.z, sides.y}};
    } else {
        ReadValue(reader, node, value.bottomLeft);
        value.topRight = value.bottomLeft;
    }
}

}  // namespace hm
