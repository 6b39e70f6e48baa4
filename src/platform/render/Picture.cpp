/*
 * Stamps a picture with a new revision when it is made and on each `Edit`, which `Paste` also goes
 * through.
 */
#include "platform/render/Picture.h"

#include <algorithm>

#include "platform/core/Revision.h"

namespace hm {

Picture::Picture(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(std::size_t(this->width) * this->height, fill),
      revision(NextRevision()) {}

std::span<Pixel> Picture::Edit() {
    revision = NextRevision();
    return pixels;
}

void Picture::Paste(const Picture& source, int x, int y) {
    const std::span<Pixel> target = Edit();
    // Clipping to the target allows corners outside it: with x = -2, column 0 takes the source's
    // column 2.
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + source.width, width); ++column) {
            target[std::size_t(row) * width + column] = source.At(column - x, row - y);
        }
    }
}

}  // namespace hm
