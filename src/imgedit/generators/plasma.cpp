/*
 * Each pixel's palette entry comes from the sum of four cosines, two that wander from pixel to
 * pixel and two from row to row.
 */
#include "imgedit/generators/plasma.h"

#include "base/core/fixed.h"
#include "base/core/random.h"

#include <algorithm>

namespace vandrel {
namespace {

/// Two angles in degrees that advance by random steps.
struct phasePairDef {
    int fast = 0;
    int slow = 0;

    [[nodiscard]] fixed cosineSum() const { return fixedCos(fast) + fixedCos(slow); }

    void advance() {
        fast = (fast + coarseRand() % 64) % 360;
        slow = (slow + coarseRand() % 9) % 360;
    }
};

} // namespace

rasterPtr makePlasma(int width, int height, const colorTableDef& palette, std::uint32_t seed) {
    constexpr int entriesPerCosine = 64;
    rasterPtr plasma = newRaster(width, height);
    std::srand(seed);
    // These phases run on from one row into the next and are not reset.
    phasePairDef pixelPhases;
    phasePairDef rowPhases;
    // When no raster was made the loop is skipped and null is returned.
    for (int y = 0; plasma && y < height; ++y) {
        const fixed rowSum = rowPhases.cosineSum();
        for (rgbValue& pixel : plasma->row(y)) {
            const fixed sum = std::abs(pixelPhases.cosineSum() + rowSum);
            // The absolute sum lies between 0 and 4, so 1.5 picks entry 96, and the full 4 would
            // give 256 and is held at 255.
            pixel = palette[std::min(sum * entriesPerCosine >> fixedShift, 255)];
            pixelPhases.advance();
        }
        rowPhases.advance();
    }
    return plasma;
}

} // namespace vandrel
