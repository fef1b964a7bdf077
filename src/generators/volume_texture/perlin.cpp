/*
 * Computes repeatable noise from two shared tables, a shuffled permutation and random directions.
 * A point is located in its lattice cell, the eight corners are hashed to gradients, and their dot
 * products are blended along x, y and z; turbulence sums that noise at halving frequencies. The
 * tables are one global state, so seeding again affects all later calls.
 */
#include "generators/volume_texture/perlin.h"

#include "base/core/clock.h"
#include "base/core/numbers.h"
#include "base/core/random.h"

#include <array>

namespace vandrel {
namespace {

// Must stay a power of two, because cells and hashes are wrapped by masking with `period - 1`.
constexpr int period = 256;
/// Makes the usual coordinates positive, so that truncation finds their cell.
constexpr float latticeShift = 4096;

struct perlinDef {
    std::array<int, period> permutation = {};
    std::array<vector3dDef, period> gradients;
    bool initialised = false;
};

perlinDef perlin;

vector3dDef randomGradient() {
    const auto component = [] { return static_cast<float>(vdRand() % (2 * period) - period) / period; };
    return vectorNorm({component(), component(), component()});
}

/// Where a coordinate lies in the lattice.
struct latticeSpanDef {
    int cell = 0;
    float offset = 0;

    // Gives `low` at offset 0 and `high` at 1, with zero slope at both ends so that neighbouring
    // cells join without a crease. Offset 0.25 weighs `high` by 0.15625.
    [[nodiscard]] float blend(float low, float high) const {
        return low + offset * offset * (3 - 2 * offset) * (high - low);
    }
};

// For -0.5 the shifted value is 4095.5, which gives cell 255 and offset 0.5. The shift is a
// multiple of the period, so it leaves the cell numbers unchanged.
latticeSpanDef locate(float coordinate) {
    const float shifted = coordinate + latticeShift;
    const int whole = toInt(shifted);
    return {.cell = whole & (period - 1), .offset = shifted - static_cast<float>(whole)};
}

int permuted(int index) {
    return perlin.permutation[index & (period - 1)];
}

} // namespace

void perlinInit(std::uint32_t seed) {
    vdSrand(seed);
    for (int i = 0; i < period; ++i) {
        perlin.permutation[i] = i;
        perlin.gradients[i] = randomGradient();
    }
    for (int i = period - 1; i > 0; --i) {
        // Swapping keeps each number in the table exactly once.
        std::swap(perlin.permutation[i], perlin.permutation[vdRand() % period]);
    }
    perlin.initialised = true;
}

float perlinNoise3(vector3dDef point) {
    if (!perlin.initialised) {
        perlinInit(clockSeed());
    }
    const latticeSpanDef x = locate(point.x);
    const latticeSpanDef y = locate(point.y);
    const latticeSpanDef z = locate(point.z);
    const auto corner = [&](int i, int j, int k) {
        const int hash = permuted(permuted(x.cell + i) + y.cell + j) + z.cell + k;
        const vector3dDef fromCorner = {x.offset - static_cast<float>(i), y.offset - static_cast<float>(j),
                                        z.offset - static_cast<float>(k)};
        return vectorDot(fromCorner, perlin.gradients[hash & (period - 1)]);
    };
    const auto edge = [&](int j, int k) { return x.blend(corner(0, j, k), corner(1, j, k)); };
    return z.blend(y.blend(edge(0, 0), edge(1, 0)), y.blend(edge(0, 1), edge(1, 1)));
}

float perlinTurbulence(vector3dDef point, float frequency) {
    float sum = 0;
    // Frequency 4 adds octaves 4, 2 and 1; one below 1 adds none. Infinity must be caught here, as
    // halving it would never end the loop.
    for (float octave = std::isfinite(frequency) ? frequency : 0; octave >= 1; octave /= 2) {
        sum += std::abs(perlinNoise3(point * octave)) / octave;
    }
    return sum;
}

} // namespace vandrel
