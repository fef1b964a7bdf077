#include "base/effects/deform.h"

#include <numeric>

namespace vandrel {
namespace {

/// The length, in fixed point, of a step one pixel wide. Very steep ones are as long as they are high.
std::int64_t stepLength(std::int64_t rise) {
    constexpr int steepest = 724;
    if (std::abs(rise) > steepest) {
        return std::abs(rise) * fixedOne;
    }
    return fixedSqrt(fixedSquare(static_cast<fixed>(rise * fixedOne)) + fixedOne);
}

/// The profile's length up to each of `size` positions, less one pixel.
std::vector<std::int64_t> arcLengths(const polygonDef& profile, int size) {
    std::vector<std::int64_t> lengths;
    std::int64_t length = -fixedOne;
    int y = profile.points.front().y;
    for (int x = 0; x < size; ++x) {
        const std::int64_t previousY = y;
        if (const std::optional<crossingDef> crossing = firstXOnPolygon(profile, x)) {
            y = crossing->point.y;
        }
        length += stepLength(y - previousY);
        lengths.push_back(length);
    }
    return lengths;
}

/// For each of `size` target positions the source position.
std::vector<int> sourcePositions(polygonDef profile, int size) {
    std::vector<int> positions(size);
    std::iota(positions.begin(), positions.end(), 0);
    const extentDef extent = polygonExtent(profile);
    if (size < 2 || extent.min.x == extent.max.x) {
        return positions;
    }
    polygonTranslate(profile, -extent.min.x, -extent.min.y);
    polygonScale(profile, size * fixedOne / (extent.max.x - extent.min.x));
    const std::vector<std::int64_t> lengths = arcLengths(profile, size);
    // The rounding of `fixedDiv` and `fixedMul`, for lengths beyond their range.
    constexpr int preShift = 6;
    const std::int64_t scale = std::int64_t{size} * fixedOne / (lengths.back() >> preShift);
    std::ranges::transform(lengths, positions.begin(), [&](std::int64_t length) {
        return std::clamp(saturate(scale * (length >> preShift) >> fixedShift), 0, size - 1);
    });
    return positions;
}

} // namespace

rasterPtr deformVerticalRaster(const rasterDef& raster, const polygonDef& profile) {
    const std::vector<int> columns = sourcePositions(profile, raster.width);
    rasterPtr deformed = newRaster(raster.width, raster.height);
    for (int y = 0; y < raster.height; ++y) {
        std::ranges::transform(columns, deformed->row(y).begin(), [&](int x) { return raster.at(x, y); });
    }
    return deformed;
}

rasterPtr deformHorizontalRaster(const rasterDef& raster, const polygonDef& profile) {
    const std::vector<int> rows = sourcePositions(profile, raster.height);
    rasterPtr deformed = newRaster(raster.width, raster.height);
    for (int y = 0; y < raster.height; ++y) {
        std::ranges::copy(raster.row(rows[y]), deformed->row(y).begin());
    }
    return deformed;
}

void ellipseClipRaster(rasterDef& raster, int cx, int cy, int rx, int ry) {
    // A long double holds these products exactly for every raster size, and cannot overflow.
    const auto square = [](long double value) { return value * value; };
    for (int y = 0; y < raster.height; ++y) {
        const long double room = square(rx) * (square(ry) - square(std::int64_t{y} - cy));
        for (int x = 0; x < raster.width; ++x) {
            if (square(std::int64_t{x} - cx) * square(ry) > room) {
                raster.at(x, y) = 0;
            }
        }
    }
}

rasterPtr mapSphereRaster(const rasterDef& raster) {
    return newRaster(raster.width, raster.height);
}

} // namespace vandrel
