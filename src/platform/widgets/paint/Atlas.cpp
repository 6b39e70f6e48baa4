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
    // The lowest shelf with room, among those that waste less than a third of their height on the picture or,
    // when no page has room for another shelf, among all.
    const auto lowestWithRoom = [&](bool wasteful) {
        Shelf* lowest = nullptr;
        for (Shelf& shelf : shelves) {
            const bool fits = shelf.height >= height && (wasteful || 2 * shelf.height <= 3 * height);
            if (fits && shelf.used + width <= kPageSize && (!lowest || shelf.height < lowest->height))
                lowest = &shelf;
        }
        return lowest;
    };
    if (Shelf* shelf = lowestWithRoom(false)) return *shelf;

    // A new shelf goes below the others on the first shared page with room for it, so that the bottom of a
    // page is not lost to a tall shelf that went to the next.
    auto free =
        std::ranges::find_if(freeTops, [&](const FreeTop& at) { return at.top + height <= kPageSize; });
    if (free == freeTops.end()) {
        if (Shelf* shelf = lowestWithRoom(true)) return *shelf;
        free = freeTops.insert(freeTops.end(), {&pages.emplace_back(kPageSize, kPageSize, kBlank), 0});
    }
    Picture* page = free->page;
    const int top = free->top;
    free->top += height;
    return shelves.emplace_back(Shelf{page, top, height, 0});
}

}  // namespace hm
