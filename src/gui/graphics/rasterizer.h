#pragma once

// Which pixels a shape covers. Each is visited once, and the same ones whatever the clip, which is what
// erasing by a second inversion needs. The work depends on the clip's size, not on the shape's.

#include "base/core/numbers.h"
#include "platform/surface.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace vandrel {

/// Saturates, because a projected point can lie at the very end of the range of int.
[[nodiscard]] inline pixelRectDef squareAround(std::int64_t x, std::int64_t y, int halfSize) {
    return {saturate(x - halfSize), saturate(y - halfSize), saturate(x + halfSize), saturate(y + halfSize)};
}

/// Calls `plot(major, minor)` for each position of the major axis from `low` to `high`, with the minor
/// coordinate rounded to the nearest.
template <class Plot>
void stepLine(std::int64_t major1, std::int64_t minor1, std::int64_t major2, std::int64_t minor2, int low,
              int high, Plot plot) {
    if (major2 < major1) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    const std::int64_t first = std::max<std::int64_t>(major1, low);
    const std::int64_t last = std::min<std::int64_t>(major2, high);
    if (first > last) {
        return;
    }
    // Two differences of ints multiply to just under 2^64.
    const std::uint64_t run = std::max<std::int64_t>(major2 - major1, 1);
    const std::uint64_t rise = std::abs(minor2 - minor1);
    const int direction = minor2 < minor1 ? -1 : 1;
    std::int64_t minor = minor1;
    std::uint64_t error = run / 2;
    // A line that starts inside the clip, the usual case, needs no division: it is most of a short line's
    // cost.
    if (first > major1) {
        const std::uint64_t skipped = (first - major1) * rise + error;
        minor += direction * static_cast<std::int64_t>(skipped / run);
        error = skipped % run;
    }
    for (std::int64_t major = first; major <= last; ++major) {
        plot(major, minor);
        error += rise;
        if (error >= run) {
            error -= run;
            minor += direction;
        }
    }
}

/// Calls `plot(x, y)` for the line's pixels inside `clip`.
template <class Plot>
void forLinePixels(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, pixelRectDef clip,
                   Plot plot) {
    const auto walk = [&](auto visit) {
        if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
            stepLine(x1, y1, x2, y2, clip.left, clip.right, visit);
        } else {
            stepLine(y1, x1, y2, x2, clip.top, clip.bottom, [&](auto y, auto x) { visit(x, y); });
        }
    };
    if (clip.contains(x1, y1) && clip.contains(x2, y2)) {
        walk(plot);
    } else {
        walk([&](auto x, auto y) {
            if (clip.contains(x, y)) {
                plot(x, y);
            }
        });
    }
}

/// Calls `plot(x, y)` for the part of a row inside `clip`; for nothing when `right` < `left`.
template <class Plot>
void forRunPixels(std::int64_t left, std::int64_t right, std::int64_t y, pixelRectDef clip, Plot plot) {
    for (std::int64_t x = std::max<std::int64_t>(left, clip.left);
         x <= std::min<std::int64_t>(right, clip.right); ++x) {
        plot(x, y);
    }
}

struct pixelEllipseDef {
    std::int64_t cx = 0;
    std::int64_t cy = 0;
    std::int64_t rx = 0; ///< Not negative.
    std::int64_t ry = 0;

    /// How far the row `dy` from the centre reaches to either side; -1 beyond the ellipse.
    [[nodiscard]] std::int64_t halfWidth(std::int64_t dy) const {
        // Without a little extra radius each of the four tips would be a lone pixel.
        constexpr double extra = 0.4;
        const double sine = dy / (ry + extra);
        return dy > ry ? -1 : static_cast<std::int64_t>((rx + extra) * std::sqrt(1 - sine * sine));
    }
};

enum class ellipseStyle { outline, filled };

/// Calls `plot(x, y)` for the ellipse's pixels inside `clip`.
template <class Plot>
void forEllipsePixels(const pixelEllipseDef& ellipse, ellipseStyle style, pixelRectDef clip, Plot plot) {
    const std::int64_t bottom = std::min<std::int64_t>(ellipse.cy + ellipse.ry, clip.bottom);
    for (std::int64_t y = std::max<std::int64_t>(ellipse.cy - ellipse.ry, clip.top); y <= bottom; ++y) {
        const std::int64_t dy = std::abs(y - ellipse.cy);
        const std::int64_t outer = ellipse.halfWidth(dy);
        const std::int64_t inner =
            style == ellipseStyle::filled ? 0 : std::min(ellipse.halfWidth(dy + 1) + 1, outer);
        forRunPixels(ellipse.cx - outer, ellipse.cx - inner, y, clip, plot);
        forRunPixels(ellipse.cx + std::max<std::int64_t>(inner, 1), ellipse.cx + outer, y, clip, plot);
    }
}

} // namespace vandrel
