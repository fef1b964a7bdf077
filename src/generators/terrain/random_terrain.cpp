/*
 * Builds smooth random height grids by drawing values at sparse knots and running cubics between
 * them. `heightfieldSet` first interpolates along x, giving one full row per knot row, then along
 * y between those rows. `randomWarp` uses two such grids as its x and y shifts. All draws come
 * from the shared `vdRand` sequence, so their order decides the result.
 */
#include "generators/terrain/random_terrain.h"

#include "base/core/random.h"

namespace vandrel {
namespace {

constexpr int minKnots = 3;
constexpr int warpFrequency = 10;

/// From 0 to `size` - 1, the last interval being the shortest. On a tiny grid some coincide.
std::vector<int> knotPositions(int size, int frequency) {
    // Size 10 with frequency 4 gives ceil(2.5) = 3 knots and a step of 10 / 2 = 5, hence knots at
    // 0, 5 and 9.
    const int count = std::max(toInt(std::ceil(1.0 * size / (frequency == 0 ? 1 : frequency))), minKnots);
    const float step = static_cast<float>(size) / static_cast<float>(count - 1);
    std::vector<int> knots;
    for (float position = 0; countOf(knots) < count - 1; position += step) {
        knots.push_back(std::min(toInt(position), size - 1));
    }
    knots.push_back(size - 1);
    return knots;
}

/// The Catmull-Rom cubic from `p1` at t = 0 to `p2` at t = 1.
float catmullRom(float p0, float p1, float p2, float p3, float t) {
    // The curve can leave the range of its knots: for 0, 1, 1, 0 at t = 0.5 it gives 1.125. That
    // is why heights keep only roughly to `low` and `high`.
    const float a = (3 * p1 - p0 - 3 * p2 + p3) / 2;
    const float b = (2 * p0 - 5 * p1 + 4 * p2 - p3) / 2;
    return ((a * t + b) * t + (p2 - p0) / 2) * t + p1;
}

/// Calls `between(position, around, t)` for every position of a line: it lies at `t` between the middle two
/// of the four knots `around`.
template <class Between>
void forEachPosition(const std::vector<int>& knots, Between between) {
    const int last = countOf(knots) - 1;
    for (int i = 0; i < last; ++i) {
        // At either end the missing outer knot is replaced by the end knot itself.
        const std::array<int, 4> around = {std::max(i - 1, 0), i, i + 1, std::min(i + 2, last)};
        const int length = knots[i + 1] - knots[i];
        // Knots that coincide have length 0 and skip this loop, so `t` never divides by zero.
        for (int j = 0; j < length; ++j) {
            between(knots[i] + j, around, static_cast<float>(j) / static_cast<float>(length));
        }
    }
    // The intervals leave out their right end, so the last position needs its own call; at t = 0
    // the cubic returns the knot's value exactly.
    between(knots[last], std::array<int, 4>{last, last, last, last}, 0.0F);
}

/// One row of the result for each knot row.
heightfieldDef randomKnotRows(int width, int rowCount, float low, float high, int frequency) {
    const std::vector<int> knots = knotPositions(width, frequency);
    std::vector<float> values(knots.size());
    heightfieldDef rows = newHeightfield(width, rowCount);
    for (int row = 0; row < rowCount; ++row) {
        for (float& value : values) {
            value = low + static_cast<float>(vdRand() % 65536) / 65535 * (high - low);
        }
        forEachPosition(knots, [&](int x, const std::array<int, 4>& around, float t) {
            const auto [a, b, c, d] = around;
            rows.at(x, row) = catmullRom(values[a], values[b], values[c], values[d], t);
        });
    }
    return rows;
}

} // namespace

void heightfieldSet(heightfieldDef& field, float low, float high, int frequency, std::uint32_t seed) {
    if (field.samples.empty()) {
        return;
    }
    // An empty field has returned by now, leaving the random sequence untouched.
    if (seed != 0) {
        vdSrand(seed);
    }
    const std::vector<int> knots = knotPositions(field.height, frequency);
    const heightfieldDef rows = randomKnotRows(field.width, countOf(knots), low, high, frequency);
    forEachPosition(knots, [&](int y, const std::array<int, 4>& around, float t) {
        const auto [a, b, c, d] = around;
        for (int x = 0; x < field.width; ++x) {
            field.at(x, y) = catmullRom(rows.at(x, a), rows.at(x, b), rows.at(x, c), rows.at(x, d), t);
        }
    });
}

randomWarp::randomWarp(int width, int height, float amplitude, std::uint32_t seed)
    : across(newHeightfield(width, height)), down(newHeightfield(width, height)) {
    heightfieldSet(across, -amplitude, amplitude, warpFrequency, seed);
    // Seed 0 carries on the sequence, so this grid differs from `across`; the same seed again
    // would make both shifts equal.
    heightfieldSet(down, -amplitude, amplitude, warpFrequency, 0);
}

} // namespace vandrel
