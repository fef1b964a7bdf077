/*
 * Adds random grain to a picture, or builds a map of smooth random hills. The map starts with
 * random heights at the inner crossings of a coarse grid, and Catmull-Rom curves then fill the
 * space between, first down the grid's columns and then along every row. Both functions reseed the
 * shared `std::srand` generator, so a seed repeats its result but also resets the sequence for
 * other users of `std::rand`.
 */
#include "base/effects/noise.h"

#include "base/core/random.h"

namespace vandrel {
namespace {

std::vector<int> knotPositions(int size, int count) {
    // `count` must be at least 2. For a size of 100 and 5 knots the step is 25 and the positions
    // are 0, 25, 50, 75 and 99, the last one pinned to the final pixel.
    const fixed step = size * fixedOne / (count - 1);
    std::vector<int> positions(count, size - 1);
    for (int knot = 0; knot < count - 1; ++knot) {
        positions[knot] = knot * step >> fixedShift;
    }
    return positions;
}

/// Replaces a row or column by the curve through its values at `positions`. `pixelAt` gives a reference.
template <class PixelAt>
void interpolateLine(std::span<const int> positions, PixelAt pixelAt) {
    std::vector<pointDef> knots;
    // The knots are copied first because the loop at the end overwrites the same pixels.
    for (const int position : positions) {
        knots.push_back({position, static_cast<int>(pixelAt(position))});
    }
    std::vector<int> values(positions.back() + 1);
    catMullRomSpline(knots, values);
    for (int position = 0; position < countOf(values); ++position) {
        pixelAt(position) = values[position];
    }
}

} // namespace

void addNoiseRaster(rasterDef& raster, int redAmplitude, int greenAmplitude, int blueAmplitude,
                    std::uint32_t seed) {
    std::srand(seed);
    const auto noisy = [](int channel, int amplitude) {
        return amplitude == 0 ? channel : channel + coarseRand() % amplitude;
    };
    for (rgbValue& pixel : raster.pixels) {
        // Braced initializers run from left to right, so the channels draw their random numbers in
        // a fixed order. As arguments of `packRgb` the calls would have no set order.
        const rgbDef color = {noisy(redOf(pixel), redAmplitude), noisy(greenOf(pixel), greenAmplitude),
                              noisy(blueOf(pixel), blueAmplitude)};
        pixel = packRgb(color.r, color.g, color.b);
    }
}

rasterPtr smoothRandomRaster(int width, int height, int count, std::uint32_t seed) {
    rasterPtr map = newRaster(std::max(width, 1), std::max(height, 1));
    // A count of 2 asks for 8 knots a side, fewer when a side has fewer pixels. The limit keeps
    // knot positions distinct.
    const int knotCount = std::min({std::max(saturate(3 * std::int64_t{count} + 2), 4), width, height});
    if (!map || knotCount < 3) {
        return map;
    }
    const std::vector<int> columns = knotPositions(width, knotCount);
    const std::vector<int> rows = knotPositions(height, knotCount);
    std::srand(seed);
    for (int row = 1; row < knotCount - 1; ++row) {
        for (int column = 1; column < knotCount - 1; ++column) {
            map->at(columns[column], rows[row]) = coarseRand() % 256;
        }
    }
    // The grid columns must be complete before the rows are drawn, since each row takes its knots
    // from them at its own height.
    for (const int x : columns) {
        interpolateLine(rows, [&](int y) -> rgbValue& { return map->at(x, y); });
    }
    for (int y = 0; y < height; ++y) {
        interpolateLine(columns, [&](int x) -> rgbValue& { return map->at(x, y); });
    }
    return map;
}

void catMullRomSpline(std::span<const pointDef> knots, std::span<int> values) {
    const int count = countOf(knots);
    if (count < 3) {
        return;
    }
    const auto [lowest, highest] = std::ranges::minmax(knots, {}, &pointDef::y);
    const auto heightAt = [&](int knot) { return std::int64_t{knots[std::clamp(knot, 0, count - 1)].y}; };
    for (int knot = 0; knot + 1 < count; ++knot) {
        const std::int64_t p0 = heightAt(knot - 1);
        const std::int64_t p1 = heightAt(knot);
        const std::int64_t p2 = heightAt(knot + 1);
        const std::int64_t p3 = heightAt(knot + 2);
        const int span = knots[knot + 1].x - knots[knot].x;
        // A segment also writes its end knot, which the next segment then overwrites with the
        // exact height at offset 0.
        for (int offset = 0; span > 0 && offset <= span; ++offset) {
            const fixed t = offset * (fixedOne / span);
            const fixed t2 = fixedMul(t, t);
            const std::int64_t rise = (-p0 + 3 * p1 - 3 * p2 + p3) * fixedMul(t, t2) +
                                      (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (p2 - p0) * t;
            // The curve can overshoot: heights 0, 10, 10, 0 give 11 halfway between the middle
            // two, which is cut to 10. In the hill map this keeps values inside the blue channel.
            values[knots[knot].x + offset] =
                std::clamp(saturate(((rise >> fixedShift) + 2 * p1) >> 1), lowest.y, highest.y);
        }
    }
}

} // namespace vandrel
