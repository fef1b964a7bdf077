/*
 * Finds a monospace font through Fontconfig and rasterises its Latin-1 characters into fixed cells
 * with FreeType. `loadFont` gets a path from `findFontFile`, opens it as a face and has
 * `renderGlyph` fill one cell for each printable code. The handles of both libraries live only
 * while loading; the returned `fontDef` holds plain bits.
 */
#include "platform/font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include <memory>
#include <string>

namespace vandrel {
namespace {

constexpr int pixelSize = 12;

// A null `resource` is never passed to `release`, so callers may wrap a result first and test it
// afterwards.
template <class T, class Release>
std::unique_ptr<T, Release> owned(T* resource, Release release) {
    return {resource, release};
}

std::optional<std::string> findFontFile() {
    const auto config = owned(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const auto wanted =
        owned(FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans Mono,monospace")), FcPatternDestroy);
    if (!config || !wanted) {
        return std::nullopt;
    }
    // Both substitutions have to come before `FcFontMatch`, which expects a completed pattern.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const auto match = owned(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    // `file` points into `match`, so the path is copied into the result before `match` is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

// Whatever reaches out of the cell is cut off.
glyphDef renderGlyph(FT_Face face, int code) {
    glyphDef glyph{};
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0) {
        return glyph;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    for (int y = 0; y < std::ssize(glyph); ++y) {
        for (int x = 0; x < glyphWidth; ++x) {
            // `bitmap_top` counts rows from the baseline up: at 9, bitmap row 0 lands in cell row
            // 12 - 9 = 3.
            const int row = y - glyphAscent + face->glyph->bitmap_top;
            const int column = x - face->glyph->bitmap_left;
            const bool inBitmap = row >= 0 && row < static_cast<int>(bitmap.rows) && column >= 0 &&
                                  column < static_cast<int>(bitmap.width);
            // FreeType keeps the leftmost pixel in the highest bit, `glyphDef` in bit 0.
            if (inBitmap && (bitmap.buffer[row * bitmap.pitch + column / 8] & 0x80 >> column % 8) != 0) {
                glyph[y] |= 1 << x;
            }
        }
    }
    return glyph;
}

} // namespace

std::optional<fontDef> loadFont() {
    const auto file = findFontFile();
    FT_Library library = nullptr;
    if (!file || FT_Init_FreeType(&library) != 0) {
        return std::nullopt;
    }
    // Frees the face too, on every return below.
    const auto libraryAndFace = owned(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file->c_str(), 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) {
        return std::nullopt;
    }
    fontDef font;
    for (int code = ' '; code < std::ssize(font.glyphs); ++code) {
        if (code < 0x7F || code >= 0xA0) {
            font.glyphs[code] = renderGlyph(face, code);
        }
    }
    return font;
}

} // namespace vandrel
