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

/// Where the water of every sample goes: a step to one of its eight neighbours, or none. A step takes a byte
/// where an index would take four, which keeps the walks down the rivers in the cache.
class drainageDef {
public:
    explicit drainageDef(const heightfieldDef& field) : width(field.width) {
        for (int step = 0; step < stepCount; ++step) {
            offsets[step] = (step / 3 - 1) * width + step % 3 - 1;
        }
        steps.reserve(field.samples.size());
        for (int y = 0; y < field.height; ++y) {
            for (int x = 0; x < field.width; ++x) {
                steps.push_back(stepOf(field, x, y));
            }
        }
    }

    [[nodiscard]] int count() const { return countOf(steps); }
    [[nodiscard]] bool drains(int sample) const { return steps[sample] != stays; }
    [[nodiscard]] int outflow(int sample) const { return sample + offsets[steps[sample]]; }

private:
    static constexpr int stepCount = 9;
    static constexpr std::uint8_t stays = stepCount / 2;

    /// Toward the lowest sample around (x, y), the first in row order among equals. Water that reaches a
    /// hollow or the sea stays there.
    static std::uint8_t stepOf(const heightfieldDef& field, int x, int y) {
        const int left = std::max(x - 1, 0);
        const int top = std::max(y - 1, 0);
        float lowest = field.at(left, top);
        int step = (top - y + 1) * 3 + left - x + 1;
        for (int row = top; row <= std::min(y + 1, field.height - 1); ++row) {
            for (int column = left; column <= std::min(x + 1, field.width - 1); ++column) {
                if (field.at(column, row) < lowest) {
                    lowest = field.at(column, row);
                    step = (row - y + 1) * 3 + column - x + 1;
                }
            }
        }
        return field.at(x, y) > 0 ? static_cast<std::uint8_t>(step) : stays;
    }

    int width;
    std::array<int, stepCount> offsets{};
    std::vector<std::uint8_t> steps;
};

/// For each sample, how many drops pass through it, its own included. A sample hands its count downhill
/// once all that feed it have done so, which makes this linear however long the rivers are.
std::vector<int> countDrops(const drainageDef& drainage) {
    constexpr int handedOn = -1;
    std::vector<std::int8_t> feeders(drainage.count());
    for (int sample = 0; sample < drainage.count(); ++sample) {
        if (drainage.drains(sample)) {
            ++feeders[drainage.outflow(sample)];
        }
    }
    std::vector<int> drops(drainage.count(), 1);
    for (int source = 0; source < drainage.count(); ++source) {
        for (int at = source; feeders[at] == 0 && drainage.drains(at); at = drainage.outflow(at)) {
            feeders[at] = handedOn;
            drops[drainage.outflow(at)] += drops[at];
            --feeders[drainage.outflow(at)];
        }
    }
    return drops;
}

/// What passing drops take from a sample, by their count, as far as any sample that drains needs. Summed
/// one drop at a time, which rounds differently from a product.
std::vector<float> wearByDrops(const drainageDef& drainage, const std::vector<int>& drops, float amount) {
    int most = 0;
    for (int sample = 0; sample < drainage.count(); ++sample) {
        if (drainage.drains(sample)) {
            most = std::max(most, drops[sample]);
        }
    }
    std::vector<float> wear(most + 1);
    for (int count = 1; count <= most; ++count) {
        wear[count] = wear[count - 1] + amount;
    }
    return wear;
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
    const drainageDef drainage(field);
    const std::vector<int> drops = countDrops(drainage);
    const std::vector<float> wear = wearByDrops(drainage, drops, amount);
    for (int sample = 0; sample < drainage.count(); ++sample) {
        field.samples[sample] += drainage.drains(sample) ? -wear[drops[sample]] : amount;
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
