/*
 * Does saturating 20.12 arithmetic and whole-degree trigonometry. Products and quotients are
 * formed in 64 bits and narrowed last, so they clamp where 32 bits would wrap. The cosine and sine
 * look-ups share one set of tables, and the fixed arc cosine searches it too, while the float one
 * calls the library.
 */
#include "base/core/fixed.h"

#include "base/core/numbers.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vandrel {
namespace {

constexpr int fullTurn = 360;
constexpr int preShift = 6;

struct degreeTablesDef {
    std::array<float, fullTurn> floatCosTable;
    std::array<float, fullTurn> floatSinTable;
    std::array<fixed, fullTurn> fixedCosTable;
    std::array<fixed, fullTurn> fixedSinTable;
};

degreeTablesDef makeDegreeTables() {
    degreeTablesDef tables{};
    for (int degree = 0; degree < fullTurn; ++degree) {
        const double radians = degree * std::numbers::pi / 180;
        tables.floatCosTable[degree] = static_cast<float>(std::cos(radians));
        tables.floatSinTable[degree] = static_cast<float>(std::sin(radians));
        // Taken from the float entry rather than the double, so both tables agree at each degree.
        tables.fixedCosTable[degree] = floatToFixed(tables.floatCosTable[degree]);
        tables.fixedSinTable[degree] = floatToFixed(tables.floatSinTable[degree]);
    }
    return tables;
}

const degreeTablesDef& degreeTables() {
    static const degreeTablesDef tables = makeDegreeTables();
    return tables;
}

} // namespace

fixed floatToFixed(float value) {
    return doubleToFixed(value);
}

fixed doubleToFixed(double value) {
    return toInt(std::floor(value * fixedOne + 0.5));
}

float fixedToFloat(fixed value) {
    return static_cast<float>(value) / fixedOne;
}

double fixedToDouble(fixed value) {
    return static_cast<double>(value) / fixedOne;
}

fixed fixedMul(fixed a, fixed b) {
    const std::int64_t coarseA = a >> preShift;
    const std::int64_t coarseB = b >> preShift;
    // An operand of 0..63 would shift to 0 and wipe out the product, so the full one is used.
    // Otherwise 100 times 8192 gives 1 * 128 = 128, not the exact 200.
    if (coarseA == 0 || coarseB == 0) {
        return saturate((std::int64_t{a} * b) >> fixedShift);
    }
    return saturate(coarseA * coarseB);
}

fixed fixedDiv(fixed a, fixed b) {
    if (b == 0) {
        // A nonzero dividend lands beyond 32 bits and clamps to the limit of its own sign; 0 stays
        // 0.
        return saturate(std::int64_t{a} << 32);
    }
    const std::int64_t coarseB = b >> preShift;
    if (coarseB == 0) {
        return saturate((std::int64_t{a} / b) << fixedShift);
    }
    // Half of the scale comes from the divisor, half from the last shift: 4096 / 8192 gives (4096
    // / 128) << 6 = 2048.
    return saturate((a / coarseB) << preShift);
}

fixed fixedSqrt(fixed value) {
    constexpr int maxRounds = 17;
    constexpr int closeEnough = 6;
    if (value <= 0) {
        return 0;
    }
    fixed root = value;
    for (int round = 0; round < maxRounds; ++round) {
        const fixed previous = root;
        // Newton's step, the mean of root and value / root: 16384 (4.0) runs through 10240 and
        // 8384 to 8192.
        root = saturate((std::int64_t{fixedDiv(value, previous)} + previous) >> 1);
        if (std::abs(root - previous) < closeEnough) {
            break;
        }
    }
    return root;
}

fixed fixedSquare(fixed value) {
    return fixedMul(value, value);
}

void initFixed() {
    degreeTables();
}

fixed fixedCos(int degrees) {
    return degreeTables().fixedCosTable[wrapIndex(degrees, fullTurn)];
}

fixed fixedSin(int degrees) {
    return degreeTables().fixedSinTable[wrapIndex(degrees, fullTurn)];
}

float floatCos(int degrees) {
    return degreeTables().floatCosTable[wrapIndex(degrees, fullTurn)];
}

float floatSin(int degrees) {
    return degreeTables().floatSinTable[wrapIndex(degrees, fullTurn)];
}

fixed fixedArcCos(fixed cosine) {
    if (cosine > fixedOne) {
        return 0;
    }
    if (cosine < -fixedOne) {
        return 180;
    }
    int degree = cosine > 0 ? 45 : 135;
    // Walks degree by degree until two neighbours enclose the cosine, then interpolates: 2048
    // stops at 59, whose successor is exactly 2048.
    while (fixedCos(degree) < cosine || fixedCos(degree + 1) > cosine) {
        degree += fixedCos(degree) < cosine ? -1 : 1;
    }
    return fixedDiv(cosine - fixedCos(degree), fixedCos(degree + 1) - fixedCos(degree)) + degree * fixedOne;
}

float floatArcCos(float cosine) {
    return static_cast<float>(std::acos(double{std::clamp(cosine, -1.0F, 1.0F)}) * 180 / std::numbers::pi);
}

} // namespace vandrel
