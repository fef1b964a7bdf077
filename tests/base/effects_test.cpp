/*
 * Runs the zoom, filter, flare, noise, deform and rotate effects on small rasters and checks the
 * resulting pixels. Many sources come from `numbered`, where a pixel's value is its own position,
 * so a result shows which source pixel landed where. Other tests use uniform rasters, where an
 * unwanted change of shade stands out. Extreme or senseless arguments are mixed in to pin down
 * whether an effect returns null, gives a copy or leaves the raster alone.
 */
#include "base/effects/deform.h"
#include "base/effects/filters.h"
#include "base/effects/lens_flare.h"
#include "base/effects/noise.h"
#include "base/effects/rescale.h"
#include "base/effects/rotate.h"
#include "base/image/raster_ops.h"
#include "support/base/pictures.h"

#include <gmock/gmock.h>

#include <climits>
#include <numeric>

namespace vandrel {
namespace {

using testing::Each;
using testing::ElementsAre;

/// Every pixel holds its own position in the raster.
rasterPtr numbered(int width, int height) {
    // The value at (x, y) is y * width + x, so the remainder and quotient by the width give the
    // source column and row back.
    rasterPtr raster = newRaster(width, height);
    std::iota(raster->pixels.begin(), raster->pixels.end(), 0);
    return raster;
}

TEST(Zoom, BlursAndDarkensALittle) {
    const rasterPtr dot = newRaster(7, 7);
    dot->at(3, 3) = 255;
    // Even at unchanged size the default filter spreads a dot: 255 drops to 200 and the four
    // direct neighbours get 12 each.
    EXPECT_THAT(subRaster(*zoomRaster(*dot, 7, 7), 2, 2, 3, 3)->pixels,
                ElementsAre(0, 12, 0, 12, 200, 12, 0, 12, 0));
    // Shrinking, keeping and enlarging a 16 pixel side must darken alike, from 100 to 98 in each
    // channel.
    for (const int side : {8, 16, 32}) {
        EXPECT_THAT(zoomRaster(*newRaster(16, 16, 0x646464), side, side)->pixels, Each(0x626262)) << side;
    }
}

TEST(Zoom, EveryFilterKeepsTheShadeOfATinySource) {
    for (const resampleFilterDef& filter : {Mitchell_filter, Poly_filter, box_filter, triangle_filter,
                                            bell_filter, B_spline_filter, Lanczos3_filter}) {
        // Going from 1x4 to 7x1 enlarges one axis while it shrinks the other, with a source
        // smaller than the reach of wide filters.
        const rasterPtr zoomed = zoomRaster(*newRaster(1, 4, 100), 7, 1, filter);
        EXPECT_THAT(zoomed->pixels, Each(testing::AllOf(testing::Ge(97), testing::Le(100))));
    }
    // A width of zero gives an empty raster, whereas a negative one gives null.
    EXPECT_TRUE(zoomRaster({1, 1, {1}}, 0, 3)->empty());
    EXPECT_FALSE(zoomRaster({1, 1, {1}}, -1, 3));
}

TEST(Zoom, MagnifyingRepeatsPixels) {
    EXPECT_EQ(*magnifyRaster({2, 1, {1, 2}}, 2), (rasterDef{4, 2, {1, 1, 2, 2, 1, 1, 2, 2}}));
    EXPECT_FALSE(magnifyRaster({2, 1, {1, 2}}, INT_MAX));
}

TEST(Filters, NamedKernelsKeepAUniformColour) {
    // The channels are 1, 100 and 255, so rounding errors show at the low end and in the middle.
    // With two rows, the window of each kernel reaches over the edge at each pixel.
    const rasterPtr plain = newRaster(6, 2, 0x0164FF);
    for (const kernelDef<3>& kernel : {mediumSoften, lowSharpen, fire}) {
        EXPECT_EQ(*filter3x3Raster(*plain, kernel), *plain);
    }
    for (const kernelDef<5>& kernel :
         {lowSoften, highSoften, mediumSharpen, softSharpen, diagonalShatter, horizontalBlur, verticalBlur}) {
        EXPECT_EQ(*filter5x5Raster(*plain, kernel), *plain);
    }
}

TEST(Filters, WeightsLieAsWrittenAndResultsAreClamped) {
    // The single weight sits at the upper right, so each pixel takes the value from one column
    // right and one row up. Beyond the border the nearest pixel is repeated: (0, 0) would read (1,
    // -1) and gets the 1 at (1, 0).
    const kernelDef<3> fromUpperRight = {{0, 0, 1}, 0};
    EXPECT_THAT(filter3x3Raster(*numbered(3, 3), fromUpperRight)->pixels,
                ElementsAre(1, 2, 2, 1, 2, 2, 4, 5, 5));
    EXPECT_THAT(filter3x3Raster({2, 1, {0, transparentRgb}}, lowSharpen)->pixels, ElementsAre(0, 0xFFFFFF));
    // Two weights of INT_MAX on a pixel of 2 overflow 32 bits, yet the result has to stop at 255.
    EXPECT_THAT(filter3x3Raster({1, 1, {2}}, {{INT_MAX, INT_MAX}, 1})->pixels, ElementsAre(255));
}

TEST(Filters, GreyAndBrightnessTakeAnyTypedNumbers) {
    const auto grey = [](rgbValue color, int red, int green, int blue) {
        rasterDef pixel = {1, 1, {color}};
        monochromeRaster(pixel, red, green, blue);
        return pixel.at(0, 0);
    };
    EXPECT_EQ(grey(0xFFFFFF, 1, 6, 3), 0xFEFEFE);
    // Here the weights add up to zero, so there is no sum to divide by, and 5 - 2 = 3 comes out
    // unscaled.
    EXPECT_EQ(grey(0x050200, 1, -1, 0), 0x030303);
    EXPECT_EQ(grey(0xFF0000, INT_MAX, -INT_MAX, 1), 0xFFFFFF);
    // A negative result, here -255, becomes black.
    EXPECT_EQ(grey(0x00FF00, 2, -1, 0), 0);

    rasterDef pixel = {1, 1, {0x07FF6405}};
    luminosityRaster(pixel, 10);
    // The top byte stays as it is. The change loses its fraction before it is applied: 5 gains
    // 0.5, cut to 0, while 100 gains 10 and 255 stays at the limit. On the way down 255 loses 25,
    // not 25.5, and gives 0xE6.
    EXPECT_EQ(pixel.at(0, 0), 0x07FF6E05);
    luminosityRaster(pixel, -10);
    EXPECT_EQ(pixel.at(0, 0), 0x07E66305);
}

TEST(LensFlare, IsWhiteAtItsCentreAndReddishFurtherOut) {
    const rasterPtr sky = newRaster(64, 64);
    // These four calls must leave the sky black; the flare checked below is added to the same
    // raster and would otherwise start from another shade.
    lensFlareRaster(*sky, 32, 32, 0, 100);
    lensFlareRaster(*sky, 32, 32, -5, 100);
    lensFlareRaster(*sky, 32, 32, 100, 0);
    lensFlareRaster(*sky, INT_MIN, INT_MAX, 100, 100);
    EXPECT_THAT(sky->pixels, Each(0));
    lensFlareRaster(*sky, 32, 32, 100, 100);
    EXPECT_EQ(sky->at(32, 32), 0xFFFFFF);
    EXPECT_EQ(sky->at(32, 62), 0x925B5E);
    EXPECT_DOUBLE_EQ(noise1d(25), 0.2625);
}

TEST(Noise, BrightensEachChannelBelowItsAmplitude) {
    const rasterPtr raster = newRaster(20, 20, 0xFF1020FE);
    addNoiseRaster(*raster, 2, 0, 200, 1);
    // An amplitude of 2 adds 0 or 1 to red, and 0 leaves green alone. Blue starts at 0xFE, so
    // adding 1 or more ends at 0xFF. The top byte is gone from the result.
    EXPECT_THAT(raster->pixels, Each(testing::AnyOf(0x1020FE, 0x1020FF, 0x1120FE, 0x1120FF)));
    EXPECT_THAT(raster->pixels, testing::IsSupersetOf({0x1020FF, 0x1120FF}));
}

TEST(Noise, TheSplineGivesTheWorkedValues) {
    // One value for each x from 0 to 20, both end knots included. The knots are met exactly, but
    // the two slopes are not mirror images: 29 at x = 3 against 30 at x = 17.
    std::vector<int> values(21);
    catMullRomSpline(std::vector<pointDef>{{0, 0}, {10, 100}, {20, 0}}, values);
    EXPECT_THAT(values,
                ElementsAre(0, 6, 16, 29, 42, 54, 69, 81, 92, 99, 100, 97, 92, 81, 70, 58, 42, 30, 15, 6, 0));
}

TEST(Noise, HeightMapsPassThroughTheirKnotsAtAnySize) {
    const rasterPtr map = smoothRandomRaster(100, 100, 1, 3);
    // Replays the generator from the same seed. This ties `smoothRandomRaster` to its sequence:
    // knots are drawn row by row from the left, one number each, with nothing drawn before them.
    std::srand(3);
    for (const int y : {25, 50, 75}) {
        for (const int x : {25, 50, 75}) {
            EXPECT_EQ(map->at(x, y), (std::rand() >> 4) % 256);
        }
    }
    EXPECT_THAT(map->pixels, Each(testing::Le(255)));
    EXPECT_THAT(subRaster(*map, 0, 0, 100, 1)->pixels, Each(0));
    EXPECT_NE(smoothRandomRaster(3, 9, INT_MAX, 3)->at(1, 4), 0);
    // A negative width is raised to 1, while a width of 40000 is refused.
    EXPECT_EQ(*smoothRandomRaster(-4, 2, 1), (rasterDef{1, 2, {0, 0}}));
    EXPECT_FALSE(smoothRandomRaster(40000, 5, 1));
}

TEST(Deform, SqueezesWhereTheProfileIsSteep) {
    // Equal lengths along the profile take equal shares of the source. The steep half is about 158
    // units long, so the middle column has covered 50 / 208 of the source, which is column 24.
    const polygonDef flatThenSteep = {{{10, 10}, {60, 10}, {110, 160}}};
    const rasterPtr columns = deformVerticalRaster(*numbered(100, 1), flatThenSteep);
    // The flat half is 50 of the profile's 208 units.
    EXPECT_NEAR(columns->at(50, 0), 24, 1);
    EXPECT_NEAR(columns->at(99, 0), 99, 3);
    // Both sources list 0 to 99 in order, one across and one down, so the two results can be
    // compared as plain pixel lists.
    EXPECT_EQ(deformHorizontalRaster(*numbered(1, 100), flatThenSteep)->pixels, columns->pixels);
    // A profile whose length is beyond fixed point.
    EXPECT_NEAR(deformVerticalRaster(*numbered(32000, 1), {{{0, 0}, {100, 3100}}})->at(16000, 0), 16000, 600);
}

TEST(Deform, DegenerateInputsGiveACopy) {
    const rasterPtr strip = numbered(100, 1);
    // No points, no width and one even slope: the first two give nothing to measure by, and the
    // third spreads the source evenly.
    for (const polygonDef& profile :
         {polygonDef{}, polygonDef{{{5, 0}, {5, 9}}}, polygonDef{{{0, 3}, {50, 3}}}}) {
        EXPECT_EQ(*deformVerticalRaster(*strip, profile), *strip);
    }
    EXPECT_EQ(*deformHorizontalRaster(*strip, {{{0, 0}, {9, 9}}}), *strip);
    // A vertical jump in the profile may skip source columns but must not reverse their order.
    EXPECT_TRUE(
        std::ranges::is_sorted(deformVerticalRaster(*strip, {{{0, 0}, {1, 0}, {1, 9}, {2, 9}}})->pixels));
}

TEST(Deform, TheEllipseClipKeepsItsBorder) {
    const rasterPtr raster = newRaster(1000, 800, 1);
    ellipseClipRaster(*raster, 500, 400, 500, 400);
    // The tips at (500, 0) and (0, 400) lie exactly on the ellipse and stay. One pixel to the side
    // of the top tip is already outside and is cleared.
    EXPECT_THAT((std::array{raster->at(500, 0), raster->at(501, 0), raster->at(0, 400), raster->at(0, 0)}),
                ElementsAre(1, 0, 1, 0));
}

TEST(Rotate, QuarterTurnsAreExact) {
    const rasterPtr start = numbered(3, 2);
    rasterPtr turned = rotateRaster(*start, 90);
    // The rows 0 1 2 and 3 4 5 become 2 5, 1 4 and 0 3, a turn against the clock. Together with
    // the three turns below it makes a full circle.
    EXPECT_EQ(*turned, (rasterDef{2, 3, {2, 5, 1, 4, 0, 3}}));
    for (int turn = 1; turn < 4; ++turn) {
        turned = rotateRaster(*turned, 90);
    }
    EXPECT_EQ(*turned, *start);
    for (const int refused : {0, -30, 91}) {
        EXPECT_FALSE(rotateRaster(*start, refused));
    }
}

TEST(Rotate, ShearingPutsEveryPixelNearItsPlaceWithoutHoles) {
    const rasterPtr source = numbered(100, 50);
    const rasterPtr by30 = rotateRaster(*source, 30);
    // The box around the turned raster is rounded up: 100 cos 30 + 50 sin 30 = 111.6 and 100 sin
    // 30 + 50 cos 30 = 93.3.
    EXPECT_EQ((pointDef{by30->width, by30->height}), (pointDef{112, 94}));
    EXPECT_EQ(by30->at(0, 0), transparentRgb);
    for (const int degrees : {1, 30, 44, 45, 60, 89}) {
        const rasterPtr turned = rotateRaster(*source, degrees);
        const float cosine = floatCos(degrees);
        const float sine = floatSin(degrees);
        for (int y = 3; y < 47; ++y) {
            for (int x = 3; x < 97; ++x) {
                // Computes where source pixel (x, y) should land, then reads the position stored
                // there. The offset 100 - x keeps y positive, as the right edge of the source
                // turns upwards. Borders of 3 pixels are left out and 4 pixels of drift are
                // allowed.
                const rgbValue found =
                    turned->at(toInt(x * cosine + y * sine), toInt((100 - x) * sine + y * cosine));
                ASSERT_NEAR(found % 100, x, 4) << degrees;
                ASSERT_NEAR(found / 100, y, 4) << degrees;
            }
        }
    }
}

} // namespace
} // namespace vandrel
