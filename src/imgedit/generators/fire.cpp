/*
 * The fire is a grid of heat values fed from a seed line. Each `nextFire` copies the seed line
 * into the bottom row, lets the heat rise one row with random drift and loss, and then alters the
 * seed line for the following step. `drawFrame` reads only the grid, so a change to the seed line
 * shows one step later. `initFire` stores the clamped parameters and the seed, and `rewindFire`
 * rebuilds the whole state from them.
 */
#include "imgedit/generators/fire.h"

#include "base/core/limits.h"
#include "base/core/numbers.h"
#include "base/core/random.h"
#include "base/image/color_ramp.h"

#include <numeric>

namespace vandrel {
namespace {

constexpr int flareWidth = 5;
constexpr int flareRarity = 150;
constexpr int kindlingHeat = 60;
constexpr int hotHeat = 50;
constexpr int coldHeat = 10;

struct heatColorDef {
    int heat;
    rgbDef color;
};

// The heats must ascend from 0 to 255, since `blendHeatColors` fills the table only between
// neighbouring rows and divides by their distance.
constexpr heatColorDef heatColors[] = {
    {0, {0, 0, 0}},         {5, {0, 0, 0}},         {6, {4, 4, 4}},         {32, {24, 16, 20}},
    {64, {60, 32, 40}},     {85, {88, 40, 52}},     {100, {108, 44, 52}},   {128, {152, 64, 48}},
    {150, {188, 88, 40}},   {160, {204, 100, 32}},  {176, {228, 124, 16}},  {179, {232, 128, 12}},
    {180, {240, 132, 16}},  {182, {252, 136, 20}},  {192, {252, 156, 40}},  {208, {252, 188, 72}},
    {224, {252, 220, 104}}, {240, {252, 252, 136}}, {248, {252, 252, 152}}, {254, {252, 252, 164}},
    {255, {0, 0, 0}},
};

/// Linear between the rows, to the nearest multiple of 4; halves go down.
constexpr colorTableDef blendHeatColors() {
    colorTableDef table{};
    for (int row = 1; row < countOf(heatColors); ++row) {
        const heatColorDef low = heatColors[row - 1];
        const heatColorDef high = heatColors[row];
        const int span = high.heat - low.heat;
        for (int step = 0; step <= span; ++step) {
            const auto blend = [&](int rgbDef::*channel) {
                const int sum = low.color.*channel * (span - step) + high.color.*channel * step;
                // Rounds in units of 4 * span. For red at heat 48, halfway from 24 to 60, sum is
                // 1344 and span 32, so (1344 + 63) / 128 = 10 and the channel is 40, although the
                // exact value is 42. At the rows themselves the listed colour comes out unchanged.
                return (sum + 2 * span - 1) / (4 * span) * 4;
            };
            table[low.heat + step] = packRgb(blend(&rgbDef::r), blend(&rgbDef::g), blend(&rgbDef::b));
        }
    }
    return table;
}

int fireRand(int bound) {
    return coarseRand() % bound;
}

int fireSRand(int reach) {
    return fireRand(2 * reach + 1) - reach;
}

std::uint8_t& heatAt(fireDef& flames, int x, int y) {
    // One column lies in memory after the other, so the index steps by the height for each x.
    return flames.heat[x * flames.params.height + y];
}

void feed(fireDef& flames) {
    for (int x = 0; x < flames.params.width; ++x) {
        heatAt(flames, x, flames.params.height - 1) = flames.seedLine[x];
    }
}

/// In place: heat that drifts to the right rises once more in the same step, which shapes the flame.
void rise(fireDef& flames) {
    const fireParamsDef params = flames.params;
    for (int x = 0; x < params.width; ++x) {
        // The outermost columns never pass heat on, which keeps x + drift inside the grid for all
        // the others.
        const bool border = x == 0 || x == params.width - 1;
        for (int y = 1; y < params.height; ++y) {
            const int heat = heatAt(flames, x, y);
            // The loss is at most decay - 1, so heat that passes this test cannot fall below 0.
            // With a decay of 10, heat 9 goes out and heat 10 becomes 1 to 10.
            if (border || heat < params.decay) {
                heatAt(flames, x, y - 1) = 0;
            } else {
                const int drift = fireSRand(1);
                heatAt(flames, x + drift, y - 1) = heat - fireRand(params.decay);
            }
        }
    }
}

void heatSeedLine(fireDef& flames) {
    const fireParamsDef& params = flames.params;
    if (fireRand(flareRarity) == 0) {
        // The width is at least `flareWidth` + 1, so the bound of the draw is 1 or more and the
        // flare ends inside the line.
        std::fill_n(flames.seedLine.begin() + fireRand(params.width - flareWidth), flareWidth, 255);
    }
    for (std::uint8_t& cell : flames.seedLine) {
        // Hot cells jump by up to 20 either way around the steady gain, and cells from 11 to 49
        // can only gain. Cells at 10 or below are left alone, so only a flare or the smoothing can
        // revive them.
        if (cell >= hotHeat) {
            cell = clampChannel(cell + fireSRand(20) + params.fireIncrement);
        } else if (cell > coldHeat) {
            cell += fireRand(params.moreFire);
        }
    }
}

void coolEnds(std::span<std::uint8_t> line) {
    const int reach = countOf(line) / 8;
    // A line shorter than 8 cells has a reach of 0 and skips the loop, so `fireRand` is not called
    // with 0. Draws may repeat, so some cells near the ends can keep their heat.
    for (int round = 0; round < reach; ++round) {
        const int cell = fireRand(reach);
        line[cell] = 0;
        line[wrapIndex(-cell, countOf(line))] = 0;
    }
}

void smoothLine(std::span<std::uint8_t> line, int reach) {
    // Averaging in place from left to right, each cell uses neighbours on its left that are
    // already smoothed. The outer `reach` cells stay as they are, and a reach of 0 changes
    // nothing.
    for (int x = reach; x < countOf(line) - reach; ++x) {
        const auto around = line.subspan(x - reach, 2 * reach + 1);
        line[x] = std::accumulate(around.begin(), around.end(), 0) / countOf(around);
    }
}

rasterPtr drawFrame(fireDef& flames) {
    rasterPtr frame = newRaster(flames.params.width, flames.params.height);
    for (int y = 0; y < frame->height; ++y) {
        for (int x = 0; x < frame->width; ++x) {
            frame->at(x, y) = firePal(heatAt(flames, x, y));
        }
    }
    return frame;
}

} // namespace

rgbValue firePal(std::uint8_t heat) {
    static constexpr colorTableDef table = blendHeatColors();
    return table[heat];
}

rasterPtr initFire(fireDef& flames, const fireParamsDef& params, std::uint32_t seed) {
    const int width = std::max(params.width, flareWidth + 1);
    const int height = std::max(params.height, 1);
    // Checked before `flames` is written to, so a refusal leaves the old fire able to go on.
    if (!imageSizeFits(width, height)) {
        return nullptr;
    }
    flames.params = {.width = width,
                     .height = height,
                     .decay = std::clamp(params.decay, 1, 255),
                     .smooth = std::clamp(params.smooth, 0, width),
                     .moreFire = std::clamp(params.moreFire, 1, 255),
                     .fireIncrement = std::clamp(params.fireIncrement, -255, 255)};
    flames.seed = seed;
    return rewindFire(flames);
}

rasterPtr nextFire(fireDef& flames) {
    if (flames.heat.empty()) {
        return nullptr;
    }
    // `rise` needs the fresh bottom row, so `feed` goes first.
    feed(flames);
    rise(flames);
    heatSeedLine(flames);
    coolEnds(flames.seedLine);
    smoothLine(flames.seedLine, flames.params.smooth);
    return drawFrame(flames);
}

rasterPtr rewindFire(fireDef& flames) {
    const int width = flames.params.width;
    flames.heat = std::vector<std::uint8_t>(width * flames.params.height);
    flames.seedLine.assign(width, 0);
    // Lights the middle half: cells 25 to 74 of 100. The kindling heat lies above `hotHeat`, so
    // these cells flicker from the first step.
    std::fill_n(flames.seedLine.begin() + width / 4, width / 2, kindlingHeat);
    // The seed is set again before the first draw, so the fire repeats its random sequence from
    // the start.
    std::srand(flames.seed);
    return nextFire(flames);
}

} // namespace vandrel
