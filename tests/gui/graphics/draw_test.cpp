/*
 * Draws on a small black sheet and checks the result by counting white pixels or by comparing two
 * pictures that must be equal. The fixture opens the sheet once and clears it before each drawing,
 * so one picture cannot leak into the next. Many tests state a rule by drawing the same thing in
 * two ways, for example whole and in clipped halves, or in a batch and line by line. Extreme
 * coordinates are mixed in to show that clipping happens without overflow.
 */
#include "base/image/raster_ops.h"
#include "gui/graphics/blit_window.h"
#include "gui/graphics/line_batch.h"
#include "gui/graphics/markers.h"
#include "gui/graphics/screen_image.h"
#include "support/gui/gui_driver.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace vandrel {
namespace {

constexpr rgbValue white = 0xFFFFFF;

struct drawTest : testing::Test {
    drawTest() {
        // A window asked for as 62 by 62 has one more pixel on each side, which makes the sheet 64
        // by 64.
        gui.run([] { openWindow(placement::centre, placement::centre, "Sheet", 62, 62, {}); });
    }

    /// What `draw` makes of a black sheet of 64 x 64, in white.
    rasterDef drawn(const std::function<void()>& draw) {
        gui.run([&] {
            // A clip set by an earlier drawing would keep part of the sheet from being cleared.
            // Four zeros take it off.
            setClipRectangle(0, 0, 0, 0);
            setColor(colors::black);
            putRectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
            setColor(colors::white);
            draw();
        });
        return gui.pixels();
    }

    int litBy(const std::function<void()>& draw) { return std::ranges::count(drawn(draw).pixels, white); }

    guiDriver gui;
};

TEST_F(drawTest, ShapesCoverTheirPixels) {
    // Both corners belong to the rectangle, so equal corners give one pixel. Corners in the wrong
    // order give none.
    EXPECT_EQ(litBy([] { putRectangle(5, 5, 5, 5); }), 1);
    EXPECT_EQ(litBy([] { putRectangle(6, 5, 5, 9); }), 0);
    EXPECT_EQ(litBy([] { xorLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }), 64);
    EXPECT_EQ(litBy([] { xorArcEllipse(9, 9, 0, 0, 0, 360); }), 1);
    EXPECT_EQ(litBy([] { xorArcEllipse(9, 9, 4, 0, 0, 360); }), 9);
    // The sign of a radius does not matter, and the largest ones flood the sheet.
    EXPECT_EQ(litBy([] { putDisc(0, 0, INT_MAX, INT_MIN); }), 64 * 64);
    // The expected area counts half a pixel beyond each radius.
    EXPECT_NEAR(litBy([] { putDisc(30, 30, 20, 10); }), 3.14 * 20.5 * 10.5, 15);
    // The outline of a square of 5 by 5 has 16 pixels. An inverted corner drawn twice would go
    // dark and lower the count.
    EXPECT_EQ(litBy([] { xorBox(9, 9, 2); }), 16);
    EXPECT_EQ(litBy([] { lineBatch().box({9, 9}, 2); }), 16);
    EXPECT_EQ(litBy([] { lineBatch().box({INT_MAX, 9}, 2); }), 0);
    // Eight arms of 4 pixels and one centre make 33. The second star lies off the sheet and adds
    // nothing.
    EXPECT_EQ(litBy([] {
                  putStar(9, 9, 4);
                  putStar(INT_MIN, INT_MAX, 4);
              }),
              33);

    const rasterDef line = drawn([] { putLine(6, 2, 0, 0); });
    // The height rises by a third of a pixel for each step and is rounded: x 4 gives 1.33 and
    // stays on row 1, x 5 gives 1.67 and goes to row 2.
    for (const auto [x, y] : {pointDef{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}) {
        EXPECT_EQ(line.at(x, y), white) << x;
    }
    const rasterDef quarter = drawn([] { putArcEllipse(30, 30, 20, 10, 0, 90); });
    // Angles run anticlockwise from the right, so 0 to 90 lights the right and top ends and leaves
    // the left and bottom ones dark.
    EXPECT_EQ(quarter.at(50, 30) & quarter.at(31, 20), white);
    EXPECT_EQ(quarter.at(10, 30) | quarter.at(30, 40), 0U);
}

TEST_F(drawTest, ClipsNestAndFourZerosMeanNone) {
    const auto flood = [] { putRectangle(0, 0, 99, 99); };
    EXPECT_EQ(litBy([&] {
                  // A single nonzero value makes this a real clip, one column wide and two rows
                  // high.
                  setClipRectangle(0, 0, 0, 1);
                  flood();
              }),
              2);
    EXPECT_EQ(litBy([&] {
                  // A clip with its corners reversed lets nothing through.
                  setClipRectangle(9, 9, 3, 3);
                  flood();
                  putLine(0, 0, 9, 9);
              }),
              0);
    EXPECT_EQ(litBy([&] {
                  // The inner clip is cut by the outer one to 2..3 in both directions, which gives
                  // 4 pixels. When it ends, the outer clip is back and lets 4 pixels of the line
                  // through, 8 in all.
                  const clipScope outer(0, 0, 3, 3);
                  {
                      const clipScope inner(2, 2, 9, 9);
                      flood();
                  }
                  putLine(0, 0, 20, 0);
              }),
              8);
}

TEST_F(drawTest, InvertingTouchesThePaintedPixelsOnceWhateverTheClipAndDirection) {
    // The seed is fixed, so each run tries the same shapes. The three reaches take turns, 40
    // rounds each.
    std::mt19937 random(1);
    for (int round = 0; round < 120; ++round) {
        const int reach = std::array{40, 300, 1'000'000}[round % 3];
        const auto near = [&] { return static_cast<int>(random() % 64); };
        const auto far = [&] { return static_cast<int>(random() % (2 * reach)) - reach; };
        const int x = near(), y = near(), dx = far(), dy = far(), cut = near();
        // Draws the shape once on each side of a vertical cut. A pixel inverted on both sides or
        // on neither would differ from the whole shape. With a cut at 63 the second clip is
        // reversed and draws nothing.
        const auto inTwoHalves = [&](const std::function<void()>& draw) {
            return drawn([&] {
                setClipRectangle(-1, -1, cut, 63);
                draw();
                setClipRectangle(cut + 1, 0, 63, 63);
                draw();
            });
        };
        // The ends lie equally far on either side of x, y, so that point must be lit however far
        // away they are. The inverted line runs the other way and must choose the same pixels.
        const rasterDef line = drawn([&] { putLine(x - dx, y - dy, x + dx, y + dy); });
        ASSERT_EQ(line.at(x, y), white);
        ASSERT_TRUE(line == inTwoHalves([&] { xorLine(x + dx, y + dy, x - dx, y - dy); }));
        // The centre is dx away from x and the half-width is dx, so the outline passes through x,
        // y.
        const rasterDef ellipse = drawn([&] { putEllipse(x + dx, y, dx, dy); });
        ASSERT_EQ(ellipse.at(x, y), white);
        ASSERT_TRUE(ellipse == inTwoHalves([&] { xorArcEllipse(x + dx, y, dx, dy, 0, 360); }));
        // Inverting the same pixels twice must leave the sheet black.
        ASSERT_EQ(litBy([&] {
                      for (int pass = 0; pass < 2; ++pass) {
                          xorLine(x, y, dx, dy);
                          xorArcEllipse(x + dx, y, dx, dy, 30, 200);
                      }
                  }),
                  0);
    }
}

TEST_F(drawTest, ABatchBoxLightsTheFourLinesAroundItsSquare) {
    struct boxCase {
        pointDef centre;
        int halfSize;
        pixelRectDef clip;
    };
    // The squares include a single point, a negative size, ones cut by the sheet's edges or by a
    // clip that hides whole sides, and one far outside. An empty clip is four zeros and so means
    // none.
    const boxCase cases[] = {
        {{30, 30}, 2, {}},
        {{30, 30}, 0, {}},
        {{30, 30}, -3, {}},
        {{1, 62}, 4, {}},
        {{-2, 30}, 3, {}},
        {{30, 30}, 9, {25, 0, 34, 63}},
        {{30, 30}, 9, {0, 24, 63, 36}},
        {{INT_MIN, INT_MAX}, 5, {}},
        {{62, 1}, 2, {}},
    };
    for (const auto& [centre, halfSize, clip] : cases) {
        const auto clipped = [&clip](const std::function<void()>& draw) {
            const clipScope scope(clip.left, clip.top, clip.right, clip.bottom);
            draw();
        };
        const rasterDef lines = drawn([&] {
            clipped([&] {
                const auto [left, top, right, bottom] = squareAround(centre.x, centre.y, halfSize);
                putLine(left, top, right, top);
                putLine(right, top, right, bottom);
                putLine(right, bottom, left, bottom);
                putLine(left, bottom, left, top);
            });
        });
        EXPECT_TRUE(lines == drawn([&] { clipped([&] { lineBatch().box(centre, halfSize); }); }))
            << centre.x << ", " << centre.y << " by " << halfSize;
    }
}

TEST_F(drawTest, AnImageOfPartOfARasterIsThatOfTheCutOutPart) {
    rasterDef picture = {.width = 40, .height = 30};
    for (int pixel = 0; pixel < picture.width * picture.height; ++pixel) {
        // Transparent pixels are spread over the picture, and the blue ground painted below shows
        // whether they stay transparent.
        picture.pixels.push_back(pixel % 7 == 0 ? transparentRgb : 0x10203 * pixel);
    }
    const pixelRectDef areas[] = {{0, 0, 39, 29}, {5, 7, 20, 9},  {-4, -3, 10, 50},      {30, 20, 45, 35},
                                  {9, 9, 8, 20},  {41, 0, 50, 9}, {-100, -100, 100, 100}};
    for (const pixelRectDef& area : areas) {
        const auto showing = [](const screenImage& image) {
            setColor(colors::blue);
            putRectangle(0, 0, 63, 63);
            putImage(image, 1, 2);
        };
        // The area's last column and row belong to it, hence the + 1. Some areas reach beyond the
        // picture or miss it altogether, and the two ways must still agree in pixels and in size.
        const rasterPtr part =
            subRaster(picture, area.left, area.top, area.right - area.left + 1, area.bottom - area.top + 1);
        sizeDef sizes[2];
        const rasterDef cut = drawn([&] {
            const screenImage image = rasterToImage(*part);
            sizes[0] = imageSize(image);
            showing(image);
        });
        EXPECT_TRUE(cut == drawn([&] {
                        const screenImage image = rasterToImage(picture, area);
                        sizes[1] = imageSize(image);
                        showing(image);
                    }))
            << area.left << ", " << area.top;
        EXPECT_EQ(sizes[0], sizes[1]);
    }
}

TEST_F(drawTest, TextTakesOneCellForEachCharacterAboveItsBottomLine) {
    const rasterDef text = drawn([] { putString("Agé€\U0001F600|", 10, 20); });
    // The lone byte E9 is drawn as é, and characters without a glyph look the same as U+FFFF. The
    // clip shows that no character leaves its cell and that the given y is the bottom row.
    EXPECT_TRUE(text == drawn([] {
                    const clipScope cells(10, 20 - lineHeight + 1, 10 + 6 * charWidth - 1, 20);
                    putString("Ag\xE9", 10, 20);
                    putString("\uFFFF", 10 + 3 * charWidth, 20);
                    putString("\uFFFF", 10 + 4 * charWidth, 20);
                    putChar('|', 10 + 5 * charWidth, 20);
                }));
    // Two empty pictures would also be equal, so this makes sure that text was drawn.
    EXPECT_GT(std::ranges::count(text.pixels, white), 40);
}

TEST_F(drawTest, ImagesKeepWhiteAndTransparentApart) {
    const rasterDef picture = drawn([] {
        setColor(colors::blue);
        putRectangle(0, 0, 9, 9);
        putImage(rasterToImage({.width = 3, .height = 1, .pixels = {0, transparentRgb, white}}), 0, 0);
        putImage(canvasToImage({.width = 2, .height = 1, .pixels = {colors::black, colors::none}}), 0, 1);
        putImage(makeEmptyImage(colors::red, 2, 2), -1, 2);
    });
    // The transparent raster pixel lets the blue through, while `colors::none` from a canvas comes
    // out white. The red image starts one column left of the sheet, so it covers column 0 and not
    // column 1.
    EXPECT_EQ((std::array{picture.at(0, 0), picture.at(1, 0), picture.at(2, 0), picture.at(0, 1),
                          picture.at(1, 1), picture.at(0, 3), picture.at(1, 3)}),
              (std::array<rgbValue, 7>{0, 0xFF, white, 0, white, 0xFF0000, 0xFF}));
}

TEST_F(drawTest, AGrabIgnoresTheClipAndMayLeaveTheWindow) {
    EXPECT_EQ(litBy([] {
                  putPixel(63, 63);
                  setClipRectangle(0, 0, 1, 1);
                  // The area is 20 by 10 although just 4 by 4 of it lies on the sheet. Putting it
                  // back over the white rectangle leaves the single pixel set at the start, which
                  // proves that the clip did not limit the grab.
                  screenImage under = getImage(60, 60, 79, 69);
                  EXPECT_EQ(imageSize(under), (sizeDef{20, 10}));
                  setClipRectangle(0, 0, 0, 0);
                  putRectangle(60, 60, 79, 69);
                  putImage(under, 60, 60);
                  freeImage(under);
                  EXPECT_EQ(imageSize(under), sizeDef{});
              }),
              1);
}

TEST_F(drawTest, DrawingForAWindowThatIsNotOpenIsDiscarded) {
    EXPECT_EQ(litBy([] {
                  setDrawWindow(noWindow);
                  setColor(colors::white);
                  putRectangle(0, 0, 99, 99);
                  blitCanvas(*newCanvas(9, 9, colors::white));
              }),
              0);
}

TEST(screenImage, TakesTheColoursOfTheScreen) {
    // The 15-bit screen keeps five bits of each channel, so FF171F becomes F81018. With 16 bits
    // green keeps six, and 17 becomes 14. The indexed screen takes the nearer of its two colours.
    const std::tuple<colorSpace, rgbValue, rgbValue> cases[] = {
        {colorSpace::indexed8, 0xE01010, 0xE01010},
        {colorSpace::rgb15, 0xF81018, 0xF80000},
        {colorSpace::rgb16, 0xF81418, 0xF80000},
        {colorSpace::rgb32, 0xFF171F, 0xFF0000},
    };
    for (const auto& [space, fromRaster, fromCanvas] : cases) {
        guiDriver gui({}, {.space = space, .colorMap = {white, 0xE01010}});
        gui.run([] {
            openBlitWindow(placement::centre, placement::top, "Frames", 9, 9);
            blitCanvas(*newCanvas(1, 1, colors::red));
            // This covers the corner pixel alone, so the canvas is still seen at 1, 1.
            putImage(rasterToImage(*newRaster(1, 1, 0xFF171F)), 0, 0);
        });
        EXPECT_EQ(gui.pixel({0, 0}), fromRaster);
        EXPECT_EQ(gui.pixel({1, 1}), fromCanvas);
        gui.run(closeBlitWindow);
        EXPECT_EQ(gui.windowCount(), 0);
    }
}

} // namespace
} // namespace vandrel
