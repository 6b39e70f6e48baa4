#pragma once

#include <memory>
#include <string_view>

namespace hm {

class Node;
class Picture;
class Reader;
struct Drawing;

/// A picture for widgets; it may be unset. In data it is the path of an SVG file below `sprites/`, without
/// the extension.
class Sprite {
public:
    Sprite() = default;
    /// Unset when there is no such drawing.
    static Sprite Find(std::string_view name);
    /// Later changes to the picture's pixels show.
    static Sprite FromPicture(std::shared_ptr<const Picture> picture);

    explicit operator bool() const { return drawing != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// Null when unset.
    const Drawing* GetDrawing() const { return drawing.get(); }

private:
    std::shared_ptr<const Drawing> drawing;
};

void ReadValue(Reader& reader, const Node& node, Sprite& value);

}  // namespace hm
