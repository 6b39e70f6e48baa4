/*
 * Opens one font face for each typeface up front, then measures and draws letters from them.
 * Measures come from the unscaled outlines as fractions of the em, so they hold at any size, while
 * pictures are rendered for one pixel size. Rendering changes the size and glyph slot of the
 * shared face, so calls must not overlap.
 */
#include "backends/freetype/FreeTypeGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <array>
#include <stdexcept>

namespace hm {
namespace {

/// In the order of `Typeface`.
constexpr std::array<const char*, kTypefaceCount> kFontFiles{
    "OpenSans-Regular.ttf", "OpenSans-Semibold.ttf", "OldStandard-Bold.ttf", "OldStandard-Italic.ttf"};

class FreeTypeGlyphs final : public GlyphSource {
public:
    explicit FreeTypeGlyphs(const std::filesystem::path& folder) {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("cannot start FreeType");
        // Handed over before any font is opened, so that a throw below still closes the library.
        library.reset(opened);
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const std::string path = (folder / kFontFiles[i]).string();
            if (FT_New_Face(opened, path.c_str(), 0, &faces[i]) != 0) {
                throw std::runtime_error("cannot open the font " + path);
            }
        }
    }

    float Advance(Typeface typeface, char32_t letter) override {
        FT_Face face = faces[std::size_t(typeface)];
        FT_Fixed advance = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, letter), FT_LOAD_NO_SCALE, &advance);
        return float(advance) / float(face->units_per_EM);
    }

    // Negative where the pair moves closer together, and 0 where the font has no kerning for it.
    float Kerning(Typeface typeface, char32_t left, char32_t right) override {
        FT_Face face = faces[std::size_t(typeface)];
        FT_Vector kerning{};
        FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                       FT_KERNING_UNSCALED, &kerning);
        return float(kerning.x) / float(face->units_per_EM);
    }

    GlyphPicture Render(Typeface typeface, char32_t letter, int pixelSize) override {
        FT_Face face = faces[std::size_t(typeface)];
        // A width of 0 means the same as the height.
        if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) return {};
        // Light hinting sharpens only the vertical direction, so the unscaled advances stay true.
        if (FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return {};

        const FT_Bitmap& bitmap = face->glyph->bitmap;
        // The offset leads from the pen's place on the baseline to the picture's left edge and up
        // to its top row. A space has an empty bitmap, for which the loops below do nothing.
        GlyphPicture glyph{Picture(int(bitmap.width), int(bitmap.rows)),
                           Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top)};
        const std::span<Pixel> pixels = glyph.picture.Edit();
        for (unsigned y = 0; y < bitmap.rows; ++y) {
            for (unsigned x = 0; x < bitmap.width; ++x) {
                // White with the coverage as alpha, so that drawing can tint it. Rows in the
                // bitmap are `pitch` bytes apart, which may exceed the width: with a width of 5
                // and a pitch of 8, the second row starts at byte 8.
                pixels[y * bitmap.width + x] = {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]};
            }
        }
        return glyph;
    }

private:
    /// Closing the library closes its faces.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    // Indexed by `Typeface`, as `kFontFiles` is.
    std::array<FT_Face, kTypefaceCount> faces{};
};

}  // namespace

std::unique_ptr<GlyphSource> MakeFreeTypeGlyphs(const std::filesystem::path& folder) {
    return std::make_unique<FreeTypeGlyphs>(folder);
}

}  // namespace hm
