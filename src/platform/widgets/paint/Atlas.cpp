#include "platform/widgets/paint/Atlas.h"

#include <algorithm>

namespace hm {
namespace {

constexpr int kShelfStep = 16;
/// White, so that filtering does not darken the edges of letters and symbols.
constexpr Pixel kBlank{255, 255, 255, 0};

}  // namespace

Atlas::Region Atlas::Add(const Picture& picture) {
    if (picture.IsEmpty()) return {};
    const int width = picture.Width() + 2 * kGap;
    Shelf& shelf = ShelfFor(width, picture.Height() + 2 * kGap);
    const Vec2 corner(shelf.used + kGap, shelf.top + kGap);
    const Vec2 size(picture.Width(), picture.Height());
    shelf.page->Paste(picture, shelf.used + kGap, shelf.top + kGap);
    shelf.used += width;
    return {shelf.page, {corner / float(kPageSize), (corner + size) / float(kPageSize)}, size};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto found = std::ranges::find_if(shelves, [&](const Shelf& shelf) {
        return shelf.height == height && shelf.used + width <= kPageSize;
    });
    if (found != shelves.end()) return *found;

    int top = shelves.empty() ? kPageSize : shelves.back().top + shelves.back().height;
    if (top + height > kPageSize) {
        pages.emplace_back(kPageSize, kPageSize, kBlank);
        top = 0;
    }
    return shelves.emplace_back(Shelf{&pages.back(), top, height, 0});
}

}  // namespace hm
