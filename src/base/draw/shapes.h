#pragma once

// Lines and ellipses on any pixel grid (a raster or a canvas), clipped to it. Coordinates may be wild.

#include "base/core/fixed.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vandrel {

/// One pixel for each position of the major axis within 0..majorSize - 1, as `plot(major, minor)`. The slope
/// is truncated, so the far end can fall one pixel short.
template <class Plot>
void stepAlongMajorAxis(std::int64_t major1, std::int64_t minor1, std::int64_t major2, std::int64_t minor2,
                        int majorSize, Plot plot) {
    if (major2 < major1) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    const std::int64_t slope = major1 == major2 ? 0 : (minor2 - minor1) * fixedOne / (major2 - major1);
    const std::int64_t first = std::max<std::int64_t>(major1, 0);
    const std::int64_t last = std::min<std::int64_t>(major2, majorSize - 1);
    std::int64_t minor = minor1 * fixedOne + (first - major1) * slope;
    for (std::int64_t major = first; major <= last; ++major, minor += slope) {
        plot(major, minor >> fixedShift);
    }
}

template <class Grid, class Pixel>
void plotOnGrid(Grid& grid, std::int64_t x, std::int64_t y, Pixel value) {
    if (x >= 0 && y >= 0 && x < grid.width && y < grid.height) {
        grid.at(x, y) = value;
    }
}

template <class Grid, class Pixel>
void runOnGrid(Grid& grid, std::int64_t x1, std::int64_t x2, std::int64_t y, Pixel value) {
    const std::int64_t first = std::max<std::int64_t>(std::min(x1, x2), 0);
    const std::int64_t last = std::min<std::int64_t>(std::max(x1, x2), grid.width - 1);
    if (y >= 0 && y < grid.height && first <= last) {
        std::fill_n(&grid.at(first, y), last - first + 1, value);
    }
}

template <class Grid, class Pixel>
void lineOnGrid(Grid& grid, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Pixel value) {
    if (std::abs(y2 - y1) <= std::abs(x2 - x1)) {
        stepAlongMajorAxis(x1, y1, x2, y2, grid.width,
                           [&](auto x, auto y) { plotOnGrid(grid, x, y, value); });
    } else {
        stepAlongMajorAxis(y1, x1, y2, x2, grid.height,
                           [&](auto y, auto x) { plotOnGrid(grid, x, y, value); });
    }
}

/// Larger radii count as this one, which keeps the midpoint method within 64 bits.
constexpr int maxEllipseRadius = 1 << 20;

/// The midpoint method over one quadrant: `step(x, y)` from (0, ry) to the x axis. Both radii are positive.
template <class Step>
void stepEllipse(int radiusX, int radiusY, Step step) {
    const std::int64_t rx = std::min(radiusX, maxEllipseRadius);
    const std::int64_t ry = std::min(radiusY, maxEllipseRadius);
    const std::int64_t a = rx * rx;
    const std::int64_t b = ry * ry;
    std::int64_t x = 0;
    std::int64_t y = ry;
    std::int64_t px = 0;
    std::int64_t py = 2 * a * ry;
    std::int64_t decision = a / 4 + b - a * ry;
    while (px < py) {
        step(x, y);
        if (decision > 0) {
            --y;
            py -= 2 * a;
            decision -= py;
        }
        ++x;
        px += 2 * b;
        decision += b + px;
    }
    decision += (3 * (a - b) / 2 - (px + py)) / 2;
    while (y >= 0) {
        step(x, y);
        if (decision < 0) {
            ++x;
            px += 2 * b;
            decision += px;
        }
        --y;
        py -= 2 * a;
        decision += a - py;
    }
}

/// Calls `span(left, right, y)` for both halves of every step; draws a line when a radius is not positive.
template <class Grid, class Pixel, class Span>
void ellipseSpansOnGrid(Grid& grid, std::int64_t cx, std::int64_t cy, int rx, int ry, Pixel value,
                        Span span) {
    if (rx <= 0 || ry <= 0) {
        lineOnGrid(grid, cx - rx, cy - ry, cx + rx, cy + ry, value);
        return;
    }
    stepEllipse(rx, ry, [&](std::int64_t x, std::int64_t y) {
        span(cx - x, cx + x, cy + y);
        span(cx - x, cx + x, cy - y);
    });
}

template <class Grid, class Pixel>
void ellipseOnGrid(Grid& grid, int cx, int cy, int rx, int ry, Pixel value) {
    ellipseSpansOnGrid(grid, cx, cy, rx, ry, value, [&](auto left, auto right, auto y) {
        plotOnGrid(grid, left, y, value);
        plotOnGrid(grid, right, y, value);
    });
}

template <class Grid, class Pixel>
void discOnGrid(Grid& grid, int cx, int cy, int rx, int ry, Pixel value) {
    ellipseSpansOnGrid(grid, cx, cy, rx, ry, value,
                       [&](auto left, auto right, auto y) { runOnGrid(grid, left, right, y, value); });
}

} // namespace vandrel
