/*
 * Compares small pictures, written as strings of digits, with what the drawing, filling, polygon
 * and spline functions produce. For canvas tests, `drawn` makes a blank canvas, hands it to a
 * lambda that draws, and turns the pixels into text row by row. Larger results are checked by a
 * property instead: distance from the centre for a big circle, or equality with the simple fill in
 * `breadthFirstFill`. The tests share no state, so they can run in whatever order.
 */
#include "base/draw/canvas_curves.h"
#include "base/draw/raster_draw.h"
#include "base/draw/spline.h"
#include "support/base/pictures.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <queue>

namespace vandrel {
namespace {

using testing::ElementsAre;
using pointList = trackedVector<pointDef>;
using lineDef = std::array<int, 4>;

/// What `draw` leaves on a blank canvas: a digit for each pixel, and a blank between the rows.
std::string drawn(int width, int height, const std::function<void(canvasDef&)>& draw) {
    // Colours have to stay within 0 to 9, because a pixel becomes a single character by being
    // added to '0'.
    const canvasPtr canvas = newCanvas(width, height);
    draw(*canvas);
    std::string picture;
    for (int index = 0; index < canvas->size(); ++index) {
        picture += index > 0 && index % width == 0 ? " " : "";
        picture += static_cast<char>('0' + canvas->pixels[index]);
    }
    return picture;
}

TEST(Lines, StepAlongTheMajorAxisAndAreClipped) {
    // Each row holds the two ends and the picture. Where a line falls between pixels the lower
    // coordinate is expected: from (1, -2) to (3, 2), row 1 lies at x = 2.5 and column 2 is lit.
    // The last row spans more than an int can hold, so a plain subtraction of its ends would
    // overflow.
    const std::pair<lineDef, std::string> cases[] = {
        {{0, 0, 3, 1}, "1111 0000 0000"},
        {{0, 1, 3, 0}, "0111 1000 0000"},
        {{2, 1, 2, 1}, "0000 0010 0000"},
        {{25, 2, -5, 2}, "0000 0000 1111"},
        {{1, -2, 3, 2}, "0010 0010 0001"},
        {{0, 3, 3, 3}, "0000 0000 0000"},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, "1000 0100 0010"},
    };
    for (const auto& row : cases) {
        const lineDef& ends = row.first;
        EXPECT_EQ(drawn(4, 3, [&](canvasDef& c) { lineCanvas(c, ends[0], ends[1], ends[2], ends[3], 1); }),
                  row.second);
        // The same line with its ends swapped has to light the same pixels, so rounding may not
        // depend on the direction of drawing.
        EXPECT_EQ(drawn(4, 3, [&](canvasDef& c) { lineCanvas(c, ends[2], ends[3], ends[0], ends[1], 1); }),
                  row.second);
    }
    // Corners may come in either order and both are included: columns 2 to 9 and rows -9 to 1
    // leave columns 2 and 3 of rows 0 and 1.
    EXPECT_EQ(drawn(4, 3, [](canvasDef& c) { rectCanvas(c, 9, 1, 2, -9, 1); }), "0011 0011 0000");
    EXPECT_EQ(drawn(4, 3, [](canvasDef& c) { xorLineCanvas(c, 0, 0, 3, 2, 1); }), "1000 1110 0011");
}

TEST(Ellipses, FollowTheMidpointMethod) {
    EXPECT_EQ(drawn(7, 5, [](canvasDef& c) { ellipseCanvas(c, 3, 2, 3, 2, 1); }),
              "0111110 1000001 1000001 1000001 0111110");
    EXPECT_EQ(drawn(5, 3, [](canvasDef& c) { discCanvas(c, 0, 0, 3, 2, 1); }), "11110 11110 11100");
    // Under xor a pixel that is set twice is blank again, which fits the blank pixels expected on
    // both axes.
    EXPECT_EQ(drawn(3, 3, [](canvasDef& c) { xorEllipseCanvas(c, 1, 1, 1, 1, 1); }), "101 000 101");
    // A horizontal radius of zero gives a vertical line, here cut off at both ends by the canvas.
    EXPECT_EQ(drawn(3, 3, [](canvasDef& c) { ellipseCanvas(c, 1, 1, 0, 5, 1); }), "010 010 010");
    EXPECT_EQ(drawn(2, 1, [](canvasDef& c) { discCanvas(c, 0, 0, INT_MAX, INT_MAX, 1); }), "11");
}

TEST(Ellipses, ALargeCircleStaysWithinAPixel) {
    // The squares of both radii multiplied together give 1.6e13, far beyond 32 bits, so this size
    // exposes overflow in the ellipse arithmetic.
    constexpr int radius = 2000;
    const rasterPtr quarter = newRaster(radius + 1, radius + 1);
    ellipseRaster(*quarter, 0, 0, radius, radius, 1);
    for (int y = 0; y <= radius; ++y) {
        const std::span<const rgbValue> row = quarter->row(y);
        const auto first = std::ranges::find(row, 1);
        ASSERT_NE(first, row.end()) << y;
        // Visits each lit pixel of the row. The assertion before it demands at least one, so a gap
        // in the outline fails too.
        for (auto pixel = first; pixel != row.end(); pixel = std::find(pixel + 1, row.end(), 1)) {
            ASSERT_NEAR(std::hypot(pixel - row.begin(), y), radius, 1);
        }
    }
}

// Serves as a slow but plain reference for `fillRaster`. The seed must lie in the raster, and
// `color` must differ from the colour found there; otherwise painted pixels would still match and
// be queued again without end.
void breadthFirstFill(rasterDef& raster, pointDef seed, rgbValue color) {
    const rgbValue oldColor = raster.at(seed.x, seed.y);
    std::queue<pointDef> reached;
    const auto reach = [&](int x, int y) {
        if (raster.contains(x, y) && raster.at(x, y) == oldColor) {
            // Painting when a pixel is queued, not when it is taken out, keeps it from entering
            // the queue twice.
            raster.at(x, y) = color;
            reached.push({x, y});
        }
    };
    for (reach(seed.x, seed.y); !reached.empty(); reached.pop()) {
        const auto [x, y] = reached.front();
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
}

TEST(SeedFill, EqualsABreadthFirstFillOfALargeMaze) {
    const rasterPtr maze = randomMaze(4096);
    const rasterPtr expected = dupRaster(maze);
    // `expected` was copied before these two calls, so a trace left by refilling with 0 or by a
    // seed outside the raster can show up in the comparison.
    fillRaster(*maze, 0, 0, 0);
    fillRaster(*maze, -1, 0, 5);
    breadthFirstFill(*expected, {0, 0}, 7);
    fillRaster(*maze, 0, 0, 7);
    EXPECT_EQ(*maze, *expected);
    // Guards against a maze whose reachable part is so small that the comparison would prove
    // little.
    EXPECT_GT(std::ranges::count(maze->pixels, 7), maze->pixels.size() / 3);
}

// The corners run clockwise with y pointing down, and the edge from the last point back to the
// first is implied.
polygonDef square() {
    return {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
}

TEST(Polygons, TheLeftAndTopBordersAreInside) {
    for (const pointDef point : pointList{{5, 5}, {0, 5}, {5, 0}}) {
        EXPECT_TRUE(insidePolygon(square(), point.x, point.y));
    }
    for (const pointDef point : pointList{{10, 5}, {5, 10}, {-1, 5}}) {
        EXPECT_FALSE(insidePolygon(square(), point.x, point.y));
    }
}

TEST(Polygons, JoinScaleAndMeasureWithoutOverflow) {
    // The square ends at (0, 10), where the second polygon starts, so the shared point is kept
    // once: 4 + 2 - 1 = 5. Two squares meet at different points and keep all 8.
    EXPECT_EQ(addPolygons(square(), {{{0, 10}, {1, 1}}}).nbPoints(), 5);
    EXPECT_EQ(addPolygons(square(), square()).nbPoints(), 8);
    EXPECT_EQ(addPolygons({}, square()), square());
    polygonDef polygon = {{{-3, 3'000'000}}};
    polygonScale(polygon, fixedOne / 2);
    // Half of -3 is -1.5 and is expected as -2, not -1.
    EXPECT_EQ(polygonExtent(polygon).max, (pointDef{-2, 1'500'000}));
    EXPECT_EQ(polygonLen(polygon), 0);
    EXPECT_EQ(polygonLen({{{0, 0}, {1, 1}, {2, 2}}}), 2);
    EXPECT_EQ(polygonLen({{{0, 0}, {3, 4}, {3003, 4004}}}), 5005);
}

TEST(Polygons, TheFirstEdgeThatSpansAColumnCounts) {
    // Column 1 is crossed twice. The edge from (0, 9) to (4, 0) comes first and gives 9 - 9/4 =
    // 6.75, cut to 6; the later edge would give 50. The index 2 is that of the point where the
    // edge ends.
    const polygonDef profile = {{{0, 0}, {0, 9}, {4, 0}, {1, 50}}};
    EXPECT_EQ(firstXOnPolygon(profile, 0).value().point, (pointDef{0, 9}));
    EXPECT_EQ(firstXOnPolygon(profile, 1).value().point, (pointDef{1, 6}));
    EXPECT_EQ(firstXOnPolygon(profile, 1).value().index, 2);
    EXPECT_FALSE(firstXOnPolygon(profile, 5));
}

TEST(Polygons, TheTexturedFillNeedsClockwiseCornersAndIsClipped) {
    const canvasDef texture = {.width = 3, .height = 3, .pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    polygonDef corners = {{{1, -1}, {4, -1}, {4, 2}, {1, 2}}};
    const pointList texels = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
    const auto filled = [&](int dy) {
        return drawn(5, 3, [&](canvasDef& c) { drawTexturedPolygon(corners, texels, texture, dy, c); });
    };
    // The quad starts one row above the canvas, so texture row 1 2 3 is clipped away and 4 5 6
    // comes first. With `dy` 2 it starts in row 1 and loses its last row at the bottom.
    EXPECT_EQ(filled(0), "04560 07890 00000");
    EXPECT_EQ(filled(2), "00000 01230 04560");
    // `filled` captures `corners` by reference, so the next call sees the reversed order.
    swapPolygonPoints(corners);
    EXPECT_EQ(filled(0), "00000 00000 00000");
}

// A quarter of the way along the first curve, x is 15.625 and y is 56.25, giving (15, 56). Closed,
// the four spans of the square give 4 points each; open, three spans give 12 and the end point is
// added.
TEST(Curves, GiveTheWorkedPoints) {
    EXPECT_EQ(bSplineToPolygon({{{0, 0}, {0, 100}, {100, 100}, {100, 0}}}, 4).points,
              (pointList{{0, 0}, {15, 56}, {50, 75}, {84, 56}, {100, 0}}));
    pointList closed = catmulSplineToPolygon(square().points, 4, true).points;
    pointList open = catmulSplineToPolygon(square().points, 4, false).points;
    ASSERT_EQ(closed.size(), 16);
    ASSERT_EQ(open.size(), 13);
    EXPECT_EQ(open.back(), square().points.back());
    closed.resize(5);
    open.resize(5);
    // The closed curve bends around both neighbouring corners, so its first side peaks at y =
    // -20/16 = -1.25, rounded down to -2. Open, the first point has no predecessor and the peak is
    // -10/16, giving -1.
    EXPECT_EQ(closed, (pointList{{0, 0}, {2, -1}, {5, -2}, {7, -1}, {10, 0}}));
    EXPECT_EQ(open, (pointList{{0, 0}, {2, -1}, {5, -1}, {7, -1}, {10, 0}}));
    EXPECT_EQ(catmulSplineToPolygon(pointList{{3, 4}}, 4, false).points, (pointList{{3, 4}}));
}

TEST(Curves, ReachACanvasOpenOrClosed) {
    const bSplineDef corners = {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}};
    // With one step the curve shrinks to a straight line between its first and last points.
    EXPECT_EQ(drawn(3, 3, [&](canvasDef& canvas) { canvasBSpline(canvas, corners, 1, 7); }), "700 700 700");
    EXPECT_EQ(drawn(3, 3, [&](canvasDef& canvas) { canvasCatmulSpline(canvas, corners, 1, 7, false); }),
              "777 007 777");
    EXPECT_EQ(drawn(3, 3, [&](canvasDef& canvas) { canvasCatmulSplineClosed(canvas, corners, 1, 7); }),
              "777 707 777");
}

TEST(Curves, AreDrawnAsJoinedLines) {
    std::vector<lineDef> lines;
    const lineFunc record = [&](int x1, int y1, int x2, int y2) { lines.push_back({x1, y1, x2, y2}); };
    drawQuadraticSpline({0, 0}, {4, 0}, {8, 0}, record);
    EXPECT_THAT(lines, ElementsAre(lineDef{0, 0, 4, 0}, lineDef{4, 0, 8, 0}));
    lines.clear();
    drawCatmulSpline(square().points, 4, true, record);
    EXPECT_EQ(lines.size(), 16);
    // `lines` is not cleared here. The closed spline ended at (0, 0), where this curve starts, so
    // the loop below checks one unbroken chain across both calls. More than 20 lines means this
    // curve took at least 5, against 2 for the short flat one.
    drawQuadraticSpline({0, 0}, {200, 400}, {400, 0}, record);
    EXPECT_GT(lines.size(), 20);
    for (int index = 1; index < countOf(lines); ++index) {
        EXPECT_EQ((pointDef{lines[index][0], lines[index][1]}),
                  (pointDef{lines[index - 1][2], lines[index - 1][3]}));
    }
}

} // namespace
} // namespace vandrel
