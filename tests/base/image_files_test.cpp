/*
 * Decodes and encodes GIF, PCX, TGA, BMP and JPEG images and compares the pixels with those of
 * command line tools or with tiny files built byte by byte. The tool tests write `in.ppm` to a
 * scratch directory, convert it there and read the result back. The hand-made files are changed
 * through `patched` to reach one header field at a time. Saving is checked for what the tools read
 * back and for leaving an existing file intact on failure, and the palette reduction is compared
 * with a plain version of itself.
 */
#include "base/core/numbers.h"
#include "base/image_files/bmp.h"
#include "base/image_files/gif.h"
#include "base/image_files/image_files.h"
#include "base/image_files/jpeg.h"
#include "base/image_files/palette.h"
#include "base/image_files/pcx.h"
#include "base/image_files/tga.h"
#include "support/base/damage.h"
#include "support/base/pictures.h"
#include "support/base/scratch_dir.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using decodeFunc = rasterPtr (*)(byteSpan);

/// Without pixels when the bytes are refused.
rasterDef decoded(decodeFunc decode, const std::string& bytes) {
    // An empty raster stands in for null, so a refusal fails a pixel comparison instead of being
    // dereferenced.
    const rasterPtr raster = decode(asBytes(bytes));
    return raster ? *raster : rasterDef{};
}

std::string patched(std::string bytes, std::size_t offset, std::string_view patch) {
    // The patch overwrites as many bytes as it has, so later offsets stay put. One with a zero
    // byte must be a `std::string`, since a plain literal would end there.
    return bytes.replace(offset, patch.size(), patch);
}

/// An odd width, a row of equal pixels, and fewer than 256 colours.
rasterPtr fewColors(int width = 37, int height = 21) {
    rasterPtr raster = photoLike(width, height);
    for (rgbValue& pixel : raster->pixels) {
        // Going to the packed colour format and back drops low bits, which merges similar shades.
        pixel = colorToRgb(rgbToColor(pixel));
    }
    // Filled after the reduction, so these values stay exact. The three channels differ, and each
    // has its top two bits set, which in a PCX file marks a run and forces the writer to escape
    // even a single byte.
    std::ranges::fill(raster->row(2), 0xC1C2C3);
    return raster;
}

/// How outside tools turn "in.ppm" into a file, and that file back into a PPM.
struct foreignFileDef {
    const char* name;
    const char* suffix;
    decodeFunc decode;
    const char* write;
    const char* read;
};

// The `write` command takes `in.ppm` and prints the file; the `read` command takes the file on
// standard input and prints a PPM. Suffixes in both cases show that loading ignores case. Grey
// JPEG output needs the extra `ppmtoppm`, because `jpegtopnm` prints a grey map for it.
constexpr foreignFileDef foreignFiles[] = {
    {"gif", ".gif", decodeGif, "convert in.ppm gif:-", "giftopnm"},
    {"gifInterlaced", ".GIF", decodeGif, "pamtogif -interlace -comment=hello in.ppm", "giftopnm"},
    {"pcx8", ".pcx", decodePcx, "ppmtopcx -8bit in.ppm", "pcxtoppm"},
    {"pcx24", ".PCX", decodePcx, "ppmtopcx -24bit in.ppm", "pcxtoppm"},
    {"pcxMagick", ".pcx", decodePcx, "convert in.ppm -type TrueColor pcx:-", "pcxtoppm"},
    {"tga1", ".tga", decodeTga, "pamtotga -cmap -norle in.ppm", "tgatoppm"},
    {"tga2", ".TGA", decodeTga, "pamtotga -rgb -norle in.ppm", "tgatoppm"},
    {"tga9", ".tga", decodeTga, "pamtotga -cmap in.ppm", "tgatoppm"},
    {"tga10", ".tga", decodeTga, "pamtotga -rgb in.ppm", "tgatoppm"},
    {"tga1FromTop", ".tga", decodeTga, "convert in.ppm -orient TopLeft -type Palette tga:-", "tgatoppm"},
    {"tga2FromTop", ".tga", decodeTga, "convert in.ppm -orient TopLeft -type TrueColorAlpha tga:-",
     "tgatoppm"},
    {"tga9FromTop", ".tga", decodeTga, "convert in.ppm -orient TopLeft -type Palette -compress RLE tga:-",
     "tgatoppm"},
    {"tga10FromTop", ".tga", decodeTga, "convert in.ppm -orient TopLeft -type TrueColor -compress RLE tga:-",
     "tgatoppm"},
    {"bmp8", ".bmp", decodeBmp, "ppmtobmp -bpp 8 in.ppm", "bmptopnm"},
    {"bmp24", ".BMP", decodeBmp, "ppmtobmp -bpp 24 in.ppm", "bmptopnm"},
    {"bmp8LongHeader", ".bmp", decodeBmp, "convert in.ppm -type Palette -compress None bmp:-",
     "convert bmp:- ppm:-"},
    {"bmp24LongHeader", ".bmp", decodeBmp, "convert in.ppm -type TrueColor bmp:-", "convert bmp:- ppm:-"},
    {"bmp32Masks", ".bmp", decodeBmp, "convert in.ppm -type TrueColorAlpha bmp:-", "convert bmp:- ppm:-"},
    {"jpeg", ".jpg", decodeJpeg, "convert in.ppm jpg:-", "jpegtopnm"},
    {"jpegGrey", ".JPG", decodeJpeg, "pnmtojpeg -greyscale -progressive in.ppm", "jpegtopnm | ppmtoppm"},
};

class ForeignImage : public testing::TestWithParam<foreignFileDef> {};

TEST_P(ForeignImage, LoadsAsItsToolsDoAndSurvivesDamage) {
    const scratchDir folder;
    const foreignFileDef& file = GetParam();
    const std::string path = "picture"s + file.suffix;
    putFile("in.ppm", rasterToPpm(*fewColors()));
    const std::string bytes = runTool(file.write);
    putFile(path, bytes);
    const rasterPtr loaded = loadRaster(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, ppmToRaster(runTool("cat " + path + " | " + file.read)));

    // Taken while `loaded` is alive, so the final comparison counts just what the damaged decodes
    // below leave behind, including those that were refused halfway.
    const std::size_t inUse = gMemInUse();
    forEachCut(bytes, [&](const std::string& cut) {
        const rasterPtr raster = file.decode(asBytes(cut));
        // A shortened file must be refused or give the full picture, as when just trailing bytes
        // are lost. PCX is exempt: its decoder may fill in missing data.
        EXPECT_TRUE(!raster || *raster == *loaded || file.decode == decodePcx) << cut.size();
    });
    // The decoded pixels do not matter here; the decoder has to return and give back its memory.
    forEachFlip(bytes, [&](const std::string& damaged) { file.decode(asBytes(damaged)); });
    EXPECT_EQ(gMemInUse(), inUse);
}

INSTANTIATE_TEST_SUITE_P(, ForeignImage, testing::ValuesIn(foreignFiles),
                         [](const auto& row) { return row.param.name; });

TEST(Gif, DecodesThroughClearedAndFrozenTables) {
    const scratchDir folder;
    // With 60000 pixels the code table can reach its limit of 4096 entries. The second command
    // leaves out the clear codes, so decoding has to go on with a full table.
    const rasterPtr picture = fewColors(300, 200);
    putFile("in.ppm", rasterToPpm(*picture));
    EXPECT_EQ(decoded(decodeGif, runTool("pamtogif in.ppm")), *picture);
    EXPECT_EQ(decoded(decodeGif, runTool("pamtogif -noclear in.ppm")), *picture);
}

TEST(Gif, TheLastImageWinsAndBadOnesFail) {
    // A 1x1 screen with two colours, 7 and 9.
    const std::string head = "GIF89a\1\0\1\0\x80\0\0\0\0\7\0\0\x09"s;
    const auto image = [](char index, char dataSize = 2) {
        // The codes are 3 bits wide, lowest bits first: 4 clears the table, then comes the index,
        // then 5 ends the data. Index 1 gives the bytes 0x4C and 1. The image sits at (5, 5),
        // outside the screen, and is still accepted.
        return ",\5\0\5\0\1\0\1\0\0"s + dataSize + '\2' + static_cast<char>(0x44 | index << 3) + "\1\0"s;
    };
    EXPECT_THAT(decoded(decodeGif, head + image(0) + image(1) + ";").pixels, ElementsAre(9));
    // Index 3 is beyond the two colours and comes out black.
    EXPECT_THAT(decoded(decodeGif, head + image(3) + ";").pixels, ElementsAre(0));
    // In turn: no closing semicolon, a code size of 12, a width of 2 with data for one pixel, and
    // no image.
    for (const std::string& rest : {image(0), image(0, 12) + ";", patched(image(0), 5, "\2") + ";", ";"s}) {
        EXPECT_FALSE(decodeGif(asBytes(head + rest)));
    }
}

TEST(Pcx, ReadsRawLinesAndHeaderColoursButNoOtherLayout) {
    // A header for 3x1 pixels of 8 bits without run lengths, followed by two bytes. Read as a run,
    // 0xC5 would mean five repeats; here it is index 197.
    std::string file = patched(std::string(128, '\0'), 0, "\x0A\4\0\x08\0\0\0\0\2\0"s) + "\0\xC5"s;
    file = patched(patched(file, 16, "\1\2\3"), 65, "\1\3");
    // Index 0 takes its colour from the header at offset 16, and index 197, which the header does
    // not cover, becomes grey. The third pixel has no byte in the file and is expected to equal
    // the second.
    EXPECT_THAT(decoded(decodePcx, file).pixels, ElementsAre(0x010203, 0xC5C5C5, 0xC5C5C5));
    // Wrong first byte, 4 bits per pixel, a left edge of 3 beyond the right edge of 2, four
    // planes, and lines of 2 bytes for 3 pixels.
    const std::pair<int, const char*> faults[] = {{0, "x"}, {3, "\4"}, {4, "\3"}, {65, "\4"}, {66, "\2"}};
    for (const auto& [offset, patch] : faults) {
        EXPECT_FALSE(decodePcx(asBytes(patched(file, offset, patch)))) << offset;
    }
}

TEST(Tga, IndicesCountFromTheFirstMapEntry) {
    // The map starts at entry 5 and holds two 16 bit colours, 0x7FFF and 0x0001. Index 6 is
    // therefore the second, whose blue of 1 in 5 bits becomes 8, and index 5 is the first.
    const std::string file = "\0\1\1\5\0\2\0\x10\0\0\0\0\2\0\1\0\x08\x20\xFF\x7F\1\0\6\5"s;
    EXPECT_THAT(decoded(decodeTga, file).pixels, ElementsAre(8, 0xF8F8F8));
    // Indices just below and just above the map, then no map, a grey image type and a map of 8 bit
    // colours.
    const std::pair<int, std::string> faults[] = {{22, "\4"}, {22, "\7"}, {1, "\0"s}, {2, "\3"}, {7, "\x08"}};
    for (const auto& [offset, patch] : faults) {
        EXPECT_FALSE(decodeTga(asBytes(patched(file, offset, patch)))) << offset;
    }
}

TEST(Bmp, HonoursOffsetShortPaletteAndRowOrder) {
    // The pixels are said to start at byte 0x41 = 65: 54 bytes of header, two colours of 4 bytes
    // and the 3 bytes of `gap`. A decoder that ignored the offset, or assumed 256 colours, would
    // read the wrong bytes.
    const std::string head = "BM\0\0\0\0\0\0\0\0\x41\0\0\0\x28\0\0\0\1\0\0\0\2\0\0\0\1\0\x08"s;
    const std::string file =
        patched(patched(std::string(54, '\0'), 0, head), 46, "\2") + "\7\0\0\0\x09\0\0\0gap\0\0\0\0\1\0\0\0"s;
    // Rows are stored from the bottom up and padded to 4 bytes, so index 1, stored last, is the
    // top pixel with colour 9. The raw decoder returns the indices themselves.
    EXPECT_THAT(decoded(decodeBmp, file).pixels, ElementsAre(9, 7));
    EXPECT_THAT(decoded(decodeRawBmp, file).pixels, ElementsAre(1, 0));
    // Writes -2 as the height, which marks rows stored from the top, so the two pixels swap.
    EXPECT_THAT(decoded(decodeBmp, patched(file, 22, "\xFE\xFF\xFF\xFF")).pixels, ElementsAre(7, 9));
    EXPECT_FALSE(decodeBmp(asBytes(patched(file, 28, "\4"))));
    EXPECT_FALSE(decodeBmp(asBytes(patched(file, 30, "\1"))));
}

TEST(Jpeg, RefusesFourComponents) {
    EXPECT_FALSE(decodeJpeg(asBytes(runTool("convert -size 8x8 xc:red -colorspace CMYK jpg:-"))));
}

TEST(SaveRaster, OutsideToolsReadWhatIsWritten) {
    const scratchDir folder;
    // The row of 131 equal pixels is longer than one run may be in TGA (128) or PCX (63), so the
    // writer has to split it. Few colours let PCX store the picture without loss.
    const rasterPtr picture = fewColors(131, 9);
    putFile("in.ppm", rasterToPpm(*picture));
    for (const char* path : {"out.tga", "out.PCX", "out.jpg"}) {
        ASSERT_TRUE(saveRaster(*picture, path));
    }
    EXPECT_EQ(ppmToRaster(runTool("tgatoppm out.tga")), *picture);
    EXPECT_EQ(ppmToRaster(runTool("pcxtoppm out.PCX")), *picture);
    // JPEG loses detail, so the yardstick is the same picture written by `pnmtojpeg` with its
    // defaults, not the original.
    EXPECT_EQ(ppmToRaster(runTool("jpegtopnm out.jpg")),
              ppmToRaster(runTool("pnmtojpeg in.ppm | jpegtopnm")));
}

TEST(SaveRaster, AFailureLeavesTheOldFile) {
    const scratchDir folder;
    const rasterPtr picture = photoLike(40, 40);
    // Loading takes these formats, but saving knows fewer suffixes, and neither `.jpeg` nor mixed
    // case counts. No file may be created.
    for (const char* path : {"a.gif", "a.bmp", "a.jpeg", "a.Tga"}) {
        EXPECT_FALSE(saveRaster(*picture, path) || std::filesystem::exists(path)) << path;
    }
    for (const char* path : {"a.tga", "a.pcx", "a.jpg"}) {
        putFile(path, "old");
        bool saved = saveRaster({}, path);
        {
            // Stops the write partway, as a full disk would. The inner block ends the limit before
            // the file is read back.
            const fileSizeLimit fullDisk(300);
            saved = saved || saveRaster(*picture, path);
        }
        EXPECT_FALSE(saved) << path;
        EXPECT_EQ(fileContents(path), "old");
    }
}

/// The reduction of `makePalette`, by searching every entry at every step.
paletteDef plainPalette(const rasterDef& raster, int size) {
    paletteDef palette = countColor(raster);
    while (countOf(palette.colors) > size) {
        const auto place = std::ranges::min_element(palette.colors, {}, &paletteColorDef::count);
        // Copied first, because erasing makes `place` invalid. With the entry gone, the nearest
        // colour cannot be the erased one itself, and its pixels move to a remaining entry. `size`
        // must be at least 1, or no entry would be left to take them.
        const paletteColorDef rarest = *place;
        palette.colors.erase(place);
        palette.colors[getBestColorIndex(palette, rarest.color)].count += rarest.count;
    }
    // A stable sort keeps equal counts in their earlier order, so the two palettes can be compared
    // entry by entry.
    std::ranges::stable_sort(palette.colors, std::greater(), &paletteColorDef::count);
    return palette;
}

TEST(Palette, EqualsThePlainReduction) {
    const rasterDef three = {6, 1, {9, 0x800000, 8, 8, 8, 0x800000}};
    using entry = paletteColorDef;
    // The 9 occurs once and is the rarest, so its count goes to the nearest colour, 8, making 4.
    // With room for four entries nothing is merged, and the list is filled up with a blank one.
    EXPECT_THAT(makePalette(three, 2).colors, ElementsAre(entry{8, 4}, entry{0x800000, 2}));
    EXPECT_THAT(makePalette(three, 4).colors,
                ElementsAre(entry{8, 3}, entry{0x800000, 2}, entry{9, 1}, entry{}));
    EXPECT_EQ(makePalette(*photoLike(40, 30), 256).colors, plainPalette(*photoLike(40, 30), 256).colors);
    const rasterPtr withTopBytes = fewColors();
    // Puts colours that differ in the top byte next to white, so both reductions have to treat
    // that byte alike.
    std::ranges::fill(withTopBytes->row(0).first(2), transparentRgb);
    withTopBytes->at(0, 1) = 0xFFFFFF;
    EXPECT_EQ(makePalette(*withTopBytes, 8).colors, plainPalette(*withTopBytes, 8).colors);
}

TEST(Palette, APhotographIsSavedInItsNearestColours) {
    const scratchDir folder;
    const rasterPtr photo = photoLike(60, 50);
    // Saved before the loop below overwrites the pixels with their nearest palette colours, which
    // is what the file should hold.
    ASSERT_TRUE(saveRaster(*photo, "photo.pcx"));
    const paletteDef palette = makePalette(*photo, 256);
    for (rgbValue& pixel : photo->pixels) {
        pixel = palette.colors[getBestColorIndex(palette, pixel)].color;
    }
    EXPECT_EQ(decoded(decodePcx, fileContents("photo.pcx")), *photo);
}

} // namespace
} // namespace vandrel
