#pragma once

// Turns a clipped polygon into one span for each canvas row. Front faces run clockwise on the canvas, so the
// edges that lead down are the right ends.

#include "base/core/fixed.h"
#include "render3d/scanline/clip.h"
#include "render3d/scanline/lib3d.h"
#include "render3d/scanline/timing.h"

namespace vandrel {

/// Fixed point with room for any texel position.
using wideFixed = std::int64_t;

/// Rounds like `floatToFixed`. What is not a number, or out of all bounds, gives 0.
[[nodiscard]] inline wideFixed floatToWideFixed(float value) {
    constexpr float bound = 1e12F;
    return std::abs(value) < bound ? static_cast<wideFixed>(std::floor(double{value} * fixedOne + 0.5)) : 0;
}

/// The quantities besides x that a drawer has stepped along the edges.
template <int Count>
using spanValues = std::array<wideFixed, Count>;

template <int Count>
struct spanEndDef {
    int x = 0;
    [[no_unique_address]] spanValues<Count> values{};
};

template <int Count>
[[nodiscard]] spanValues<Count> stepsBetween(const spanValues<Count>& from, const spanValues<Count>& to,
                                             int count) {
    spanValues<Count> steps{};
    for (int i = 0; i < Count; ++i) {
        steps[i] = (to[i] - from[i]) / count;
    }
    return steps;
}

template <int Count>
class edgeScan {
public:
    /// `valuesOf(point)` gives the quantities at a point of the polygon.
    template <class ValuesOf>
    edgeScan(clippedPolygon polygon, ValuesOf valuesOf) {
        const timedSection timed(time3d.scanTime);
        if (polygon.empty()) {
            return;
        }
        leftEdge.resize(lib3d.canvas->height);
        rightEdge.resize(lib3d.canvas->height);
        cornerDef previous = cornerAt(polygon.back(), valuesOf(polygon.back()));
        for (const clipPointDef& point : polygon) {
            const cornerDef corner = cornerAt(point, valuesOf(point));
            if (corner.row > previous.row) {
                scanEdge(rightEdge, previous, corner);
            } else if (corner.row < previous.row) {
                scanEdge(leftEdge, corner, previous);
            }
            previous = corner;
        }
    }

    /// Calls `fill(y, pixels, left, right)` for each row that has pixels, which include both ends, and adds
    /// the time to `counter`.
    template <class Fill>
    void fillSpans(std::uint32_t& counter, Fill fill) const {
        const timedSection timed(counter);
        for (int y = firstRow; y <= lastRow; ++y) {
            const spanEndDef<Count>& left = leftEdge[y];
            const spanEndDef<Count>& right = rightEdge[y];
            if (left.x <= right.x) {
                fill(y, lib3d.canvas->row(y).subspan(left.x, right.x - left.x + 1), left, right);
            }
        }
    }

private:
    struct cornerDef {
        fixed x = 0;
        int row = 0;
        spanValues<Count> values;
    };

    // Rounding can carry a position just off the canvas.
    static fixed withinCanvas(float position, int size) {
        return std::clamp(toInt(double{position} * fixedOne + 0.5), 0, size * fixedOne - 1);
    }

    static cornerDef cornerAt(const clipPointDef& point, const spanValues<Count>& values) {
        return {.x = withinCanvas(point.x, lib3d.canvas->width),
                .row = withinCanvas(point.y, lib3d.canvas->height) >> fixedShift,
                .values = values};
    }

    void scanEdge(std::vector<spanEndDef<Count>>& ends, cornerDef at, const cornerDef& bottom) {
        const int rows = bottom.row - at.row;
        const fixed xStep = (bottom.x - at.x) / rows;
        const spanValues<Count> steps = stepsBetween<Count>(at.values, bottom.values, rows);
        firstRow = std::min(firstRow, at.row);
        lastRow = std::max(lastRow, bottom.row);
        for (; at.row <= bottom.row; ++at.row) {
            ends[at.row] = {.x = at.x >> fixedShift, .values = at.values};
            at.x += xStep;
            for (int i = 0; i < Count; ++i) {
                at.values[i] += steps[i];
            }
        }
    }

    // One face is drawn at a time, so all share these tables.
    static inline std::vector<spanEndDef<Count>> leftEdge;
    static inline std::vector<spanEndDef<Count>> rightEdge;

    int firstRow = std::numeric_limits<int>::max();
    int lastRow = -1;
};

} // namespace vandrel
