/*
 * Finds drawings by name and wraps pictures as drawings. Find keeps what it loads in DrawingFiles,
 * so sprites of one name share one drawing. The size and the other numbers come from searching the
 * text for attributes, not from parsing the SVG.
 */
#include "platform/widgets/Sprite.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "platform/content/Library.h"
#include "platform/core/Engine.h"
#include "platform/widgets/paint/Drawing.h"

namespace hm {
namespace {

struct DrawingFiles {
    std::map<std::string, std::shared_ptr<const Drawing>, std::less<>> byName;
};

/// The text from the value of an attribute onwards; empty when there is no such attribute.
std::istringstream From(const std::string& svg, std::string_view attribute) {
    const std::string opening = fmt::format("{}=\"", attribute);
    const std::size_t start = svg.find(opening);
    return std::istringstream(start == std::string::npos ? "" : svg.substr(start + opening.size()));
}

std::shared_ptr<const Drawing> LoadDrawing(std::string_view name) {
    std::ostringstream text;
    text << std::ifstream(Use<Library>().folder / "sprites" / fmt::format("{}.svg", name)).rdbuf();
    Drawing drawing{.svg = text.str(), .size = {0, 0}};
    // Read only to step past it: viewBox="0 0 64 32" gives a size of 64 by 32.
    Vec2 origin;
    From(drawing.svg, "viewBox") >> origin.x >> origin.y >> drawing.size.x >> drawing.size.y;
    From(drawing.svg, "data-border") >> drawing.border;
    From(drawing.svg, "data-soft") >> drawing.soft;
    // A file that could not be read ends here too, since its empty text leaves the size at 0.
    if (drawing.size.x <= 0 || drawing.size.y <= 0) return nullptr;
    return std::make_shared<Drawing>(std::move(drawing));
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    auto& byName = Use<DrawingFiles>().byName;
    auto found = byName.find(name);
    // A failed load is stored as null, so the file is not tried again.
    if (found == byName.end()) found = byName.emplace(name, LoadDrawing(name)).first;
    Sprite sprite;
    sprite.drawing = found->second;
    return sprite;
}

Sprite Sprite::FromPicture(std::shared_ptr<const Picture> picture) {
    Sprite sprite;
    if (picture && !picture->IsEmpty()) {
        // Taken now because the next line moves the picture away.
        const Vec2 size(picture->Width(), picture->Height());
        sprite.drawing = std::make_shared<Drawing>(Drawing{.picture = std::move(picture), .size = size});
    }
    return sprite;
}

void ReadValue(Reader& reader, const Node& node, Sprite& value) {
    if (!reader.Expect(node.IsScalar(), node, "the name of a sprite")) return;
    value = Sprite::Find(node.Text());
    if (!value) reader.Error(node, fmt::format("sprites/{}.svg is missing or has no viewBox", node.Text()));
}

}  // namespace hm
