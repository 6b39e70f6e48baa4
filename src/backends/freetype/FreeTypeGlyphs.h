#pragma once

#include <filesystem>
#include <memory>

#include "platform/widgets/paint/GlyphSource.h"

namespace hm {

/// Glyphs from the font files that the build puts into `folder`. Throws `std::runtime_error` naming a font
/// that cannot be opened.
std::unique_ptr<GlyphSource> MakeFreeTypeGlyphs(const std::filesystem::path& folder);

}  // namespace hm
