/*
 * Pins down the exact pixels that the palette, ramp, raster and canvas routines give, on pictures
 * small enough to work out by hand. Rasters hold RGB values, while canvases hold indices into a
 * colour cube whose levels lie 51 apart, numbered 36 * red + 6 * green + blue. The last tests pass
 * pictures between the two forms.
 */
#include "base/image/canvas_ops.h"
#include "base/image/color_ramp.h"
#include "base/image/raster_ops.h"
#include "support/base/pictures.h"

#include <gmock/gmock.h>

#include <climits>

namespace vandrel {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(ColorCube, RoundsTruncatesOrSearches) {
    // Three ways to pick a level: rounding takes 25 to level 0 and 26 to level 1, cutting down
    // takes 128 to level 2 (2 * 43 = 86), and searching finds level 3 (3 * 43 = 129), as 153 is
    // nearer than 102.
    EXPECT_EQ(rgbToColor(0x191A80), cubeColor(0, 1, 3));
    EXPECT_EQ(RGBToColor(128, 128, 128), 86);
    EXPECT_EQ(getNearestColor(0x808080), 129);
    for (int color = 0; color < cubeColorCount; ++color) {
        EXPECT_EQ(rgbToColor(colorToRgb(color)), color);
        EXPECT_THAT(getDitherFade(color, 0), Each(color));
        EXPECT_THAT(getDitherFade(color, maxFadeStep), Each(colors::black));
    }
}

TEST(ColorCube, DitherPatternsCarryTheirError) {
    // 0x6C is red level 3 and 0x48 red level 2, the neighbours of 128 at 153 and 102.
    EXPECT_EQ(getDitherPattern(128, 0, 0), 0x6C486C48);
    EXPECT_EQ(getDitherPattern(25, 25, 25), 0x002B002B);
    EXPECT_THAT(getDitherFade(colors::white, 25), ElementsAre(0x56, 0x81, 0x56, 0x81));
}

TEST(ColorRamp, BlendsRisingKeysAndLeavesTheRestBlack) {
    const colorTableDef ramp = paletteObjToPalette({.keys = {{0, 0}, {0xFF0000, 128}, {0xFFFFFF, 255}}});
    EXPECT_THAT((std::array{ramp[64], ramp[128], ramp[255]}), ElementsAre(0x7F0000, 0xFF0000, 0xFFFEFE));
    const colorTableDef odd = paletteObjToPalette({.keys = {{9, 50}, {9, 50}, {8, 10}, {4, 12}}});
    // The pair 50, 50 spans nothing and 50 to 10 falls, so only positions 10 to 12 are blended.
    EXPECT_THAT(std::vector(&odd[9], &odd[14]), ElementsAre(0, 8, 6, 4, 0));
    EXPECT_EQ(odd[50], 0);
}

TEST(Raster, CutsAndPastesAreClippedOnAllSides) {
    rasterDef raster = {3, 2, {1, 2, 3, 4, 5, 6}};
    EXPECT_EQ(*subRaster(raster, 1, 1, 9, 9), (rasterDef{2, 1, {5, 6}}));
    EXPECT_EQ(*subRaster(raster, -1, -1, 3, 2), (rasterDef{2, 1, {1, 2}}));
    EXPECT_TRUE(subRaster(raster, INT_MAX, INT_MIN, INT_MAX, 5)->empty());
    insertRaster(raster, {2, 2, {7, 8, 9, 0x208080}}, -1, -1);
    // Channels stop at 255 and do not carry: 0x20 + 0xF0 gives 0xFF, while 0x80 + 0x10 gives 0x90.
    addRaster(raster, {1, 1, {0xFFF08010}}, 0, 0);
    addRaster(raster, {2, 2, {1, 1, 1, 1}}, 2, 1);
    EXPECT_THAT(raster.pixels, ElementsAre(0xFFFF90, 2, 3, 4, 5, 7));
}

TEST(Raster, ScalingSamplesFromTheTopLeft) {
    EXPECT_EQ(*scaleRaster({4, 1, {1, 2, 3, 4}}, 2, 2), (rasterDef{2, 2, {1, 3, 1, 3}}));
    EXPECT_EQ(*scaleRaster({1, 2, {1, 2}}, 1, 4), (rasterDef{1, 4, {1, 1, 2, 2}}));
    EXPECT_TRUE(scaleRaster({1, 1, {1}}, 0, 5)->empty());
    // Null means refused, unlike the empty raster above: 2^32 pixels would wrap to 0 in 32 bits.
    EXPECT_FALSE(scaleRaster({1, 1, {1}}, 65536, 65536));
}

TEST(Raster, DitheringDiffusesToCubeLevels) {
    const rasterPtr grey = newRaster(8, 4, 0x07808080);
    ditherRaster(*grey);
    constexpr rgbValue low = 0x07666666;
    constexpr rgbValue high = 0x07999999;
    // 128 is nearer to 153, yet row 0 stays at 102; the error shows up in row 1. The top byte,
    // 0x07, is kept.
    EXPECT_THAT(subRaster(*grey, 0, 0, 8, 1)->pixels, Each(low));
    EXPECT_THAT(subRaster(*grey, 0, 1, 8, 1)->pixels,
                ElementsAre(low, high, high, high, high, high, high, low));

    const rasterPtr photo = photoLike(40, 30);
    ditherRaster(*photo);
    EXPECT_EQ(*canvasToRaster(*rasterToCanvas(*photo)), *photo);
}

TEST(Canvas, PixelsWithoutColourSurviveConversionAndMayBeSkipped) {
    canvasDef sprite = {.width = 3, .height = 1, .transparent = true, .pixels = {1, colors::none, 2}};
    EXPECT_THAT(canvasToRaster(sprite)->pixels, ElementsAre(51, transparentRgb, 102));
    EXPECT_EQ(*rasterToCanvas(*canvasToRaster(sprite)), *dupCanvas(sprite));

    const canvasPtr target = newCanvas(3, 2, 9);
    addCanvas(*target, sprite, -1, 0);
    // The copy is not marked transparent, so its colors::none overwrites a 9 where the sprite's
    // own left one standing.
    addCanvas(*target, *dupCanvas(sprite), 1, 1);
    EXPECT_THAT(target->pixels, ElementsAre(9, 2, 9, 9, 1, colors::none));
    // The sprite's third column falls outside the target, so that pixel keeps its 2.
    subCanvas(*target, sprite, 1, 0);
    EXPECT_THAT(sprite.pixels, ElementsAre(2, 9, 2));
}

} // namespace
} // namespace vandrel
