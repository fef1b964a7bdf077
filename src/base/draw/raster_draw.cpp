/*
 * Draws shapes into a raster through the grid templates and fills regions of equal colour. The
 * fill keeps its own stack of seeds instead of recursing, so a large region does not deepen the
 * call stack.
 */
#include "base/draw/raster_draw.h"

#include "base/draw/polygon.h"
#include "base/draw/shapes.h"

namespace vandrel {
namespace {

/// Adds one seed for each run of `wanted` between columns `left` and `right` of row `y`.
void seedRuns(const rasterDef& raster, int left, int right, int y, rgbValue wanted,
              std::vector<pointDef>& seeds) {
    if (y < 0 || y >= raster.height) {
        return;
    }
    // `left` and `right` must be columns of the raster. Testing `x == left` first keeps the read
    // of `row[x - 1]` inside the row. If columns 0, 1 and 3 of 0 to 3 match, seeds go to 0 and 3.
    const std::span<const rgbValue> row = raster.row(y);
    for (int x = left; x <= right; ++x) {
        if (row[x] == wanted && (x == left || row[x - 1] != wanted)) {
            seeds.push_back({x, y});
        }
    }
}

} // namespace

void plotRaster(rasterDef& raster, int x, int y, rgbValue color) {
    plotOnGrid(raster, x, y, color);
}

void lineRaster(rasterDef& raster, int x1, int y1, int x2, int y2, rgbValue color) {
    lineOnGrid(raster, x1, y1, x2, y2, color);
}

void ellipseRaster(rasterDef& raster, int cx, int cy, int rx, int ry, rgbValue color) {
    ellipseOnGrid(raster, cx, cy, rx, ry, color);
}

void discRaster(rasterDef& raster, int cx, int cy, int rx, int ry, rgbValue color) {
    discOnGrid(raster, cx, cy, rx, ry, color);
}

void fillRaster(rasterDef& raster, int x, int y, rgbValue color) {
    // Filling with the colour already there must stop here: the pixels would go on matching
    // `oldValue`, and the seeds would never run out.
    if (!raster.contains(x, y) || raster.at(x, y) == color) {
        return;
    }
    const rgbValue oldValue = raster.at(x, y);
    std::vector<pointDef> seeds = {{x, y}};
    while (!seeds.empty()) {
        const pointDef seed = seeds.back();
        seeds.pop_back();
        const std::span<rgbValue> row = raster.row(seed.y);
        // Another run may have covered this seed since it was pushed.
        if (row[seed.x] != oldValue) {
            continue;
        }
        int left = seed.x;
        int right = seed.x;
        while (left > 0 && row[left - 1] == oldValue) {
            --left;
        }
        while (right + 1 < raster.width && row[right + 1] == oldValue) {
            ++right;
        }
        // The whole run is recoloured before its neighbours are seeded, so it can't be seeded
        // again from the rows above and below.
        runOnGrid(raster, left, right, seed.y, color);
        seedRuns(raster, left, right, seed.y - 1, oldValue, seeds);
        seedRuns(raster, left, right, seed.y + 1, oldValue, seeds);
    }
}

} // namespace vandrel
