#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/math/Pixel.h"

namespace hm {

/// Pixels in memory, row by row from the top; texture coordinate (0, 0) is the top left corner.
/// A backend uploads a picture when it first draws it and again whenever its revision has changed.
class Picture {
public:
    Picture(int width = 0, int height = 0, Pixel fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }

    std::span<const Pixel> Pixels() const { return pixels; }
    Pixel At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    /// The pixels for writing. Call it again for each change: it is what raises the revision.
    std::span<Pixel> Edit();
    /// Copies `source` with its top left corner at (x, y), leaving out what does not fit.
    void Paste(const Picture& source, int x, int y);

    /// Two pictures with the same revision hold the same pixels.
    std::uint64_t Revision() const { return revision; }
    /// Lets a backend drop its copy as soon as this picture is gone.
    Watch MakeWatch() const { return lifetime.MakeWatch(); }

private:
    int width, height;
    std::vector<Pixel> pixels;
    std::uint64_t revision;
    OwnLifetime lifetime;
};

}  // namespace hm
