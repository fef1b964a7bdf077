/*
 * Turns pictures counterclockwise by drawing each source row as a slanted digital line into a
 * larger raster whose corners stay transparent. Below 45 degrees the lines advance one column at a
 * time, from 45 degrees on one row at a time, so their slope never exceeds one pixel a step. A
 * quarter turn goes through an exact pixel copy instead. `rotatedSize` must agree with the line
 * geometry, because it sets the size of the raster drawn into.
 */
#include "base/effects/rotate.h"

#include "base/draw/polygon.h"
#include "base/draw/raster_draw.h"
#include "base/effects/filters.h"

namespace vandrel {
namespace {

/// Draws each source row from its right end as one digital line. `startOf(line)` places that end and
/// `offsetOf(step)` gives the line's shape; `secondStartOf(line)` draws it again where a gap would open.
template <class StartOf, class SecondStartOf, class OffsetOf>
void shearRows(const rasterDef& source, fixed majorShare, StartOf startOf, SecondStartOf secondStartOf,
               OffsetOf offsetOf, rasterDef& target) {
    // `majorShare` is the cosine or sine that shortens a row along its main direction. At 30
    // degrees a row 100 wide gets steps 0 to 86, each about 1.155 source pixels apart.
    const fixed sourceStep = fixedDiv(fixedOne, majorShare);
    const int stepCount = source.width * majorShare >> fixedShift;
    const auto drawLine = [&](int row, pointDef start) {
        for (int step = 0; step <= stepCount; ++step) {
            const pointDef offset = offsetOf(step);
            // Step 0 gives `source.width`, one past the last column, and relies on `rasterGetRgb`
            // to pull it back to the edge.
            const int column = (source.width * fixedOne - step * sourceStep) >> fixedShift;
            plotRaster(target, start.x + offset.x, start.y + offset.y, rasterGetRgb(source, column, row));
        }
    };
    for (int line = 0; line <= source.height * majorShare >> fixedShift; ++line) {
        const int row = line * sourceStep >> fixedShift;
        drawLine(row, startOf(line));
        // Where the next line's start shifts sideways by a pixel, both lines' stair steps leave
        // holes between them. Drawing this line again from the shifted start fills them.
        if (secondStartOf(line) != startOf(line)) {
            drawLine(row, secondStartOf(line));
        }
    }
}

void rotateRaster0_45(const rasterDef& source, fixed cosine, fixed sine, rasterDef& target) {
    const fixed tangent = fixedDiv(sine, cosine);
    // Lines start one row apart, and each start moves right by the tangent. The right end of the
    // top row lands at the top of the result, which makes the turn counterclockwise.
    const auto startX = [&](int line) { return (source.width * cosine + line * tangent) >> fixedShift; };
    shearRows(
        source, cosine,
        [&](int line) {
            return pointDef{startX(line), line};
        },
        [&](int line) {
            return pointDef{startX(line + 1), line};
        },
        [&](int step) {
            return pointDef{-step, step * tangent >> fixedShift};
        },
        target);
}

void rotateRaster45_90(const rasterDef& source, fixed cosine, fixed sine, rasterDef& target) {
    // The roles of the axes are swapped: lines start one column apart and move down by the
    // cotangent, which stays at or below about 1 in this range.
    const fixed cotangent = fixedDiv(cosine, sine);
    const int firstX = source.width * cosine >> fixedShift;
    shearRows(
        source, sine,
        [&](int line) {
            return pointDef{firstX + line, line * cotangent >> fixedShift};
        },
        [&](int line) {
            return pointDef{firstX + line, (line + 1) * cotangent >> fixedShift};
        },
        [&](int step) {
            return pointDef{-step * cotangent >> fixedShift, step};
        },
        target);
}

} // namespace

std::array<std::int64_t, 2> rotatedSize(const rasterDef& raster, int degrees) {
    // The general formula adds a spare pixel to each side, which an exact quarter turn must not
    // have.
    if (degrees == 90) {
        return {raster.height, raster.width};
    }
    const std::int64_t cosine = fixedCos(degrees);
    const std::int64_t sine = fixedSin(degrees);
    // A raster of 200 by 100 at 30 degrees becomes 224 by 187: 173.2 + 50 and 100 + 86.6, rounded
    // down, plus 1.
    return {((cosine * raster.width + sine * raster.height) >> fixedShift) + 1,
            ((sine * raster.width + cosine * raster.height) >> fixedShift) + 1};
}

rasterPtr rotateRaster(const rasterDef& raster, int degrees) {
    if (degrees < 1 || degrees > 90 || raster.empty()) {
        return nullptr;
    }
    // Handled before the trigonometry so that the result is free of rounding and spare pixels.
    if (degrees == 90) {
        return rotate90Raster(raster);
    }
    const fixed cosine = fixedCos(degrees);
    const fixed sine = fixedSin(degrees);
    const auto [width, height] = rotatedSize(raster, degrees);
    rasterPtr turned = newRaster(static_cast<int>(width), static_cast<int>(height), transparentRgb);
    if (turned) {
        (degrees < 45 ? rotateRaster0_45 : rotateRaster45_90)(raster, cosine, sine, *turned);
    }
    return turned;
}

canvasPtr rotateCanvas(const canvasDef& canvas, int degrees) {
    const rasterPtr turned = rotateRaster(*canvasToRaster(canvas), degrees);
    return turned ? rasterToCanvas(*turned) : nullptr;
}

rasterPtr rotate90Raster(const rasterDef& raster) {
    rasterPtr turned = newRaster(raster.height, raster.width);
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            // The right column becomes the top row. In a raster 3 wide, pixel (2, 0) goes to (0,
            // 0) and pixel (0, 0) to (0, 2).
            turned->at(y, raster.width - 1 - x) = raster.at(x, y);
        }
    }
    return turned;
}

} // namespace vandrel
