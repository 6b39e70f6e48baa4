#pragma once

#include <deque>

#include "platform/render/SpriteBatch.h"

namespace hm {

/// Packs small pictures into a few large ones, so that a screen takes few draw calls.
class Atlas {
public:
    struct Region {
        const Picture* page = nullptr;  ///< Null for an empty picture.
        SpriteRect uv;
        Vec2 size{0};  ///< In pixels.
    };

    static constexpr int kPageSize = 1024;
    /// Clear pixels around each picture, which keep its neighbours out of a filtered sample.
    static constexpr int kGap = 1;
    static constexpr int kLargestPicture = kPageSize - 2 * kGap;
    /// A picture of more pixels than this has a page of its own, just its size: beside a few of those, the
    /// small ones would leave most of a page empty.
    static constexpr int kLargestShared = 256 * 256;

    /// The region lasts as long as the atlas. `picture` is at most `kLargestPicture` pixels each way.
    Region Add(const Picture& picture);
    std::size_t PageCount() const { return pages.size(); }

private:
    /// A strip of a page, filled from the left with pictures of about one height.
    struct Shelf {
        Picture* page;
        int top, height, used;  ///< In pixels; `height` is the tallest picture that it takes.
    };

    /// Where the next shelf of a shared page would start, in pixels from its top.
    struct FreeTop {
        Picture* page;
        int top;
    };

    Shelf& ShelfFor(int width, int height);

    std::deque<Picture> pages;
    std::vector<Shelf> shelves;
    std::vector<FreeTop> freeTops;
};

}  // namespace hm
