#include "generators/terrain/terrain_operations.h"

#include "generators/terrain/random_terrain.h"

namespace vandrel {
namespace {

template <class Combine>
void combineSamples(heightfieldDef& field, const heightfieldDef& other, Combine combine) {
    if (field.width == other.width && field.height == other.height) {
        std::ranges::transform(field.samples, other.samples, field.samples.begin(), combine);
    }
}

float convolved(const heightfieldDef& field, const kernelDef<5>& kernel, int x, int y) {
    float sum = 0;
    int weight = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            sum += static_cast<float>(kernel.weights[weight++]) * field.nearest(x + dx, y + dy);
        }
    }
    return sum / static_cast<float>(kernel.divisor == 0 ? 1 : kernel.divisor);
}

/// The height of the first segment of `profile` that spans `x`; 0 when there is none.
float profileHeight(const polygon2dDef& profile, float x) {
    for (int i = 0; i + 1 < profile.nbPoints(); ++i) {
        const point2dDef from = profile.points[i];
        const point2dDef to = profile.points[i + 1];
        if (from.x <= x && x <= to.x) {
            return from.x == to.x ? from.y : from.y + (to.y - from.y) * ((x - from.x) / (to.x - from.x));
        }
    }
    return 0;
}

constexpr int noOutflow = -1;

/// The index of the lowest sample around (x, y), the first in row order among equals. Water that reaches a
/// hollow or the sea stays there.
int outflowOf(const heightfieldDef& field, int x, int y) {
    const int left = std::max(x - 1, 0);
    const int top = std::max(y - 1, 0);
    int lowest = top * field.width + left;
    for (int row = top; row <= std::min(y + 1, field.height - 1); ++row) {
        for (int column = left; column <= std::min(x + 1, field.width - 1); ++column) {
            if (field.at(column, row) < field.samples[lowest]) {
                lowest = row * field.width + column;
            }
        }
    }
    return field.at(x, y) > 0 && lowest != y * field.width + x ? lowest : noOutflow;
}

/// For each sample, how many drops pass through it, its own included. A sample hands its count downhill
/// once all that feed it have done so, which makes this linear however long the rivers are.
std::vector<int> countDrops(const std::vector<int>& outflows) {
    constexpr int handedOn = -1;
    std::vector<std::int8_t> feeders(outflows.size());
    for (const int outflow : outflows) {
        if (outflow != noOutflow) {
            ++feeders[outflow];
        }
    }
    std::vector<int> drops(outflows.size(), 1);
    for (int source = 0; source < countOf(outflows); ++source) {
        for (int at = source; feeders[at] == 0 && outflows[at] != noOutflow; at = outflows[at]) {
            feeders[at] = handedOn;
            drops[outflows[at]] += drops[at];
            --feeders[outflows[at]];
        }
    }
    return drops;
}

} // namespace

void heightfieldAdd(heightfieldDef& field, const heightfieldDef& other) {
    combineSamples(field, other, std::plus());
}

void heightfieldMult(heightfieldDef& field, const heightfieldDef& other) {
    combineSamples(field, other, std::multiplies());
}

void heightfieldAddIfHigher(heightfieldDef& field, const heightfieldDef& other, float threshold) {
    combineSamples(field, other,
                   [&](float own, float added) { return own >= threshold ? own + added : own; });
}

void heightfieldInc(heightfieldDef& field, float value) {
    for (float& sample : field.samples) {
        sample += value;
    }
}

void heightfieldScale(heightfieldDef& field, float factor) {
    for (float& sample : field.samples) {
        sample *= factor;
    }
}

void heightfieldFilter(heightfieldDef& field, const kernelDef<5>& kernel) {
    trackedVector<float> filtered;
    filtered.reserve(field.samples.size());
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            filtered.push_back(convolved(field, kernel, x, y));
        }
    }
    field.samples = std::move(filtered);
}

void heightfieldPertub(heightfieldDef& field, int amplitude, std::uint32_t seed) {
    field = randomWarp(field.width, field.height, static_cast<float>(amplitude), seed).applied(field);
}

void heightfieldDraw(heightfieldDef& field, const polygon2dDef& profile, int centreColumn, int centreRow) {
    if (profile.points.empty()) {
        return;
    }
    const auto [inner, outer] = std::ranges::minmax(profile.points, {}, &point2dDef::x);
    const std::int64_t radius = toInt(outer.x - inner.x);
    const int right = std::min(saturate(centreColumn + radius), field.width - 1);
    const int bottom = std::min(saturate(centreRow + radius), field.height - 1);
    for (int y = std::max(saturate(centreRow - radius), 0); y <= bottom; ++y) {
        for (int x = std::max(saturate(centreColumn - radius), 0); x <= right; ++x) {
            const float distance =
                vectorLen({static_cast<float>(x - centreColumn), static_cast<float>(y - centreRow)});
            field.at(x, y) += profileHeight(profile, inner.x + distance);
        }
    }
}

void heightfieldErode(heightfieldDef& field, float amount) {
    std::vector<int> outflows;
    outflows.reserve(field.samples.size());
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            outflows.push_back(outflowOf(field, x, y));
        }
    }
    const std::vector<int> drops = countDrops(outflows);
    // By count of drops. Summed one drop at a time, which rounds differently from a product.
    std::vector<float> wear = {0};
    for (int i = 0; i < countOf(outflows); ++i) {
        while (countOf(wear) <= drops[i]) {
            wear.push_back(wear.back() + amount);
        }
        field.samples[i] += outflows[i] == noOutflow ? amount : -wear[drops[i]];
    }
}

void weatherTerrain(heightfieldDef& field) {
    constexpr int passes = 4;
    constexpr float amount = 0.02F;
    for (int pass = 0; pass < passes; ++pass) {
        heightfieldErode(field, amount);
        heightfieldFilter(field, highSoften);
    }
}

} // namespace vandrel
