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
    const Vec2 size(picture.Width(), picture.Height());
    if (picture.Width() * picture.Height() > kLargestShared)
        return {&pages.emplace_back(picture), kWholePicture, size};

    const int width = picture.Width() + 2 * kGap;
    Shelf& shelf = ShelfFor(width, picture.Height() + 2 * kGap);
    const Vec2 corner(shelf.used + kGap, shelf.top + kGap);
    shelf.page->Paste(picture, shelf.used + kGap, shelf.top + kGap);
    shelf.used += width;
    return {shelf.page, {corner / float(kPageSize), (corner + size) / float(kPageSize)}, size};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // The lowest shelf with room that wastes less than a third of its height on the picture.
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && 2 * shelf.height <= 3 * height;
        if (fits && shelf.used + width <= kPageSize && (!lowest || shelf.height < lowest->height))
            lowest = &shelf;
    }
    if (lowest) return *lowest;

    Picture* page = shelves.empty() ? nullptr : shelves.back().page;
    int top = shelves.empty() ? kPageSize : shelves.back().top + shelves.back().height;
    if (top + height > kPageSize) {
        page = &pages.emplace_back(kPageSize, kPageSize, kBlank);
        top = 0;
    }
    return shelves.emplace_back(Shelf{page, top, height, 0});
}

}  // namespace hm
