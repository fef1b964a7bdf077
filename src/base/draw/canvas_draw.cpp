/*
 * Draws lines, filled shapes, toggled outlines and textured polygons into a canvas. The plain
 * shapes hand over to the grid templates, which clip, while the toggling ones pass through
 * `xorPlotCanvas`, which tests each pixel. A textured polygon is drawn in two passes: its edges
 * are first entered into tables of left and right ends by row, then each row is filled between its
 * two ends. Positions in the tables are 64-bit fixed point, so wide coordinates can be scaled
 * without overflow.
 */
#include "base/draw/canvas_draw.h"

#include "base/draw/shapes.h"

#include <array>

namespace vandrel {
namespace {

/// x, u and v in fixed point where a side of a polygon meets a row.
using edgePointDef = std::array<std::int64_t, 3>;

// A polygon corner with its place in the source picture. Keeping the two together lets `scanEdge`
// step x, u and v down an edge in the same way.
struct texturedCornerDef {
    pointDef position;
    pointDef texel;

    [[nodiscard]] edgePointDef values() const {
        return {std::int64_t{position.x} * fixedOne, std::int64_t{texel.x} * fixedOne,
                std::int64_t{texel.y} * fixedOne};
    }
};

/// Enters the edge into the rows of `side` that it spans. Entry 0 is polygon row `firstRow`.
void scanEdge(const texturedCornerDef& upper, const texturedCornerDef& lower, std::int64_t firstRow,
              std::vector<edgePointDef>& side) {
    // `upper` must lie strictly above `lower`, or the height would be zero and the division below
    // would fail. The lower corner's own row is included when the table reaches that far.
    const std::int64_t top = upper.position.y;
    const std::int64_t height = lower.position.y - top;
    const std::int64_t lastRow = std::min(top + height, firstRow + countOf(side) - 1);
    const edgePointDef start = upper.values();
    const edgePointDef end = lower.values();
    for (std::int64_t row = std::max(top, firstRow); row <= lastRow; ++row) {
        for (int value = 0; value < 3; ++value) {
            // Counting from the edge's true top keeps the values right when rows above the table
            // are skipped. An x going from 10 to 20 over 5 rows gains 2 a row, so it is 16 at the
            // third row below the top.
            side[row - firstRow][value] = start[value] + (end[value] - start[value]) / height * (row - top);
        }
    }
}

void fillTexturedSpan(const edgePointDef& left, const edgePointDef& right, const canvasDef& source,
                      std::span<colorIndex> row) {
    // The shift rounds the ends down to whole columns, and an empty or reversed span draws
    // nothing. The column at the right end is drawn too: ends 3 and 7 give a width of 4 but fill
    // five columns. If u runs from 0 to 8 across them, column 5 reads u = 4.
    const std::int64_t first = left[0] >> fixedShift;
    const std::int64_t width = (right[0] >> fixedShift) - first;
    if (width <= 0) {
        return;
    }
    const std::int64_t last = std::min<std::int64_t>(first + width, countOf(row) - 1);
    for (std::int64_t x = std::max<std::int64_t>(first, 0); x <= last; ++x) {
        const int u = saturate((left[1] + (right[1] - left[1]) / width * (x - first)) >> fixedShift);
        const int v = saturate((left[2] + (right[2] - left[2]) / width * (x - first)) >> fixedShift);
        // A texel outside the source leaves the target pixel as it was.
        if (source.contains(u, v)) {
            row[x] = source.at(u, v);
        }
    }
}

} // namespace

void hlineCanvas(canvasDef& canvas, int x1, int y, int x2, colorIndex color) {
    runOnGrid(canvas, x1, x2, y, color);
}

void vlineCanvas(canvasDef& canvas, int x, int y1, int y2, colorIndex color) {
    lineOnGrid(canvas, x, y1, x, y2, color);
}

void lineCanvas(canvasDef& canvas, int x1, int y1, int x2, int y2, colorIndex color) {
    lineOnGrid(canvas, x1, y1, x2, y2, color);
}

void rectCanvas(canvasDef& canvas, int x1, int y1, int x2, int y2, colorIndex color) {
    // Rows are clipped before the loop, so corners far outside cost no more passes than the canvas
    // has rows. The columns are clipped within `hlineCanvas`.
    const int lastRow = std::min(std::max(y1, y2), canvas.height - 1);
    for (int y = std::max(std::min(y1, y2), 0); y <= lastRow; ++y) {
        hlineCanvas(canvas, x1, y, x2, color);
    }
}

void ellipseCanvas(canvasDef& canvas, int cx, int cy, int rx, int ry, colorIndex color) {
    ellipseOnGrid(canvas, cx, cy, rx, ry, color);
}

void discCanvas(canvasDef& canvas, int cx, int cy, int rx, int ry, colorIndex color) {
    discOnGrid(canvas, cx, cy, rx, ry, color);
}

void xorPlotCanvas(canvasDef& canvas, int x, int y, colorIndex value) {
    if (canvas.contains(x, y)) {
        // Toggling twice with the same value restores the pixel: 5 with 3 gives 6, and 6 with 3
        // gives 5 again.
        canvas.at(x, y) ^= value;
    }
}

void xorEllipseCanvas(canvasDef& canvas, int cx, int cy, int rx, int ry, colorIndex value) {
    ellipseSpansOnGrid(canvas, cx, cy, rx, ry, value, [&](auto left, auto right, auto y) {
        xorPlotCanvas(canvas, saturate(left), saturate(y), value);
        xorPlotCanvas(canvas, saturate(right), saturate(y), value);
    });
}

void xorLineCanvas(canvasDef& canvas, int x1, int y1, int x2, int y2, colorIndex value) {
    const std::array<std::int64_t, 2> delta = {std::int64_t{x2} - x1, std::int64_t{y2} - y1};
    // The axis with the longer way is the major one, and a tie goes to x.
    const int majorAxis = std::abs(delta[1]) > std::abs(delta[0]) ? 1 : 0;
    const std::int64_t major = std::abs(delta[majorAxis]);
    const std::int64_t minor = std::abs(delta[1 - majorAxis]);
    std::array<int, 2> at = {x1, y1};
    // Plots before it moves along a single axis, so the position reached last is left for the plot
    // after the loop. That plot also draws a line of zero length.
    const auto toggleAndAdvance = [&](int axis) {
        xorPlotCanvas(canvas, at[0], at[1], value);
        at[axis] += delta[axis] < 0 ? -1 : 1;
    };
    // From (0, 0) to (4, 2) the decision starts at 0, so the first pass moves in y and then in x.
    // In all, 4 + 2 + 1 = 7 pixels are toggled, including (0, 1) and (2, 2), where the path turns.
    std::int64_t decision = 2 * minor - major;
    for (std::int64_t step = 0; step < major; ++step) {
        if (decision >= 0) {
            toggleAndAdvance(1 - majorAxis);
            decision -= 2 * major;
        }
        toggleAndAdvance(majorAxis);
        decision += 2 * minor;
    }
    xorPlotCanvas(canvas, x2, y2, value);
}

lineFunc canvasLines(canvasDef& canvas, colorIndex color) {
    return [&canvas, color](int x1, int y1, int x2, int y2) { lineCanvas(canvas, x1, y1, x2, y2, color); };
}

void drawTexturedPolygon(const polygonDef& polygon, std::span<const pointDef> texels, const canvasDef& source,
                         int dy, canvasDef& target) {
    const int count = polygon.nbPoints();
    const extentDef extent = polygonExtent(polygon);
    // Rows are clipped in the polygon's own coordinates, before `dy` is added. With polygon rows 0
    // to 20, a `dy` of 5 and a target 10 high, rows 0 to 4 remain and land on 5 to 9. The lowest
    // row of the extent is left out.
    const std::int64_t firstRow = std::max<std::int64_t>(extent.min.y, -std::int64_t{dy});
    const std::int64_t endRow = std::min<std::int64_t>(extent.max.y, std::int64_t{target.height} - dy);
    // This return must come before `back()` below, which needs a point to exist.
    if (count < 3 || endRow <= firstRow) {
        return;
    }
    std::vector<edgePointDef> left(endRow - firstRow);
    std::vector<edgePointDef> right(endRow - firstRow);
    texturedCornerDef previous = {polygon.points.back(), texels[count - 1]};
    for (int corner = 0; corner < count; ++corner) {
        const texturedCornerDef current = {polygon.points[corner], texels[corner]};
        // On a clockwise outline with y growing downward, an edge going up bounds the left side
        // and one going down the right. Level edges add nothing. Where two edges of one side share
        // a row, the later one stands.
        if (current.position.y < previous.position.y) {
            scanEdge(current, previous, firstRow, left);
        } else if (current.position.y > previous.position.y) {
            scanEdge(previous, current, firstRow, right);
        }
        previous = current;
    }
    for (int row = 0; row < countOf(left); ++row) {
        fillTexturedSpan(left[row], right[row], source, target.row(static_cast<int>(firstRow + row + dy)));
    }
}

} // namespace vandrel
