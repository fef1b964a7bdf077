/*
 * Matches true colours to the colour cube and imitates the ones between its levels by mixing four
 * cube colours. A pattern is found by repeated nearest-colour searches, each of which makes up for
 * the error of the one before. A table holds the patterns of every cube colour at every fade step;
 * it is built once, on first need, and only read afterwards.
 */
#include "base/image/color.h"

#include <algorithm>
#include <limits>

namespace vandrel {
namespace {

using fadeRampDef = std::array<ditherPatternDef, maxFadeStep + 1>;
using ditherTableDef = std::array<fadeRampDef, cubeColorCount>;

ditherPatternDef fadedPattern(rgbDef color, int fadeStep) {
    // Step 0 keeps the channel and step 50 gives 0. The subtracted part is truncated, so 51 at
    // step 25 becomes 51 - 25 = 26.
    const auto fade = [&](int channel) { return channel - channel * fadeStep / maxFadeStep; };
    std::uint32_t picks = getDitherPattern(fade(color.r), fade(color.g), fade(color.b));
    ditherPatternDef pattern{};
    for (colorIndex& entry : pattern) {
        // Entry 0 takes the low byte, which is the last of the four picks.
        entry = picks & 0xFF;
        picks >>= 8;
    }
    return pattern;
}

ditherTableDef makeDitherTable() {
    ditherTableDef table{};
    for (int color = 0; color < cubeColorCount; ++color) {
        for (int fadeStep = 0; fadeStep <= maxFadeStep; ++fadeStep) {
            table[color][fadeStep] = fadedPattern(colorToRGB(color), fadeStep);
        }
    }
    return table;
}

const ditherTableDef& colorVar() {
    static const ditherTableDef table = makeDitherTable();
    return table;
}

} // namespace

colorIndex getNearestColor(rgbValue value) {
    const rgbDef wanted = {redOf(value), greenOf(value), blueOf(value)};
    // The level below the channel, or the one above it. The cap matters at 255, where 255 / 51 is
    // already 5.
    const auto level = [](int channel, int up) { return std::min(channel / cubeLevelStep + up, 5); };
    const auto square = [](int difference) { return difference * difference; };
    colorIndex best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int corner = 0; corner < 8; ++corner) {
        const colorIndex color = cubeColor(level(wanted.r, corner / 4), level(wanted.g, corner / 2 % 2),
                                           level(wanted.b, corner % 2));
        const auto [r, g, b] = colorToRGB(color);
        const int distance = square(r - wanted.r) + square(g - wanted.g) + square(b - wanted.b);
        if (distance < bestDistance) {
            best = color;
            bestDistance = distance;
        }
    }
    return best;
}

std::uint32_t getDitherPattern(int r, int g, int b) {
    std::uint32_t pattern = 0;
    rgbDef error;
    for (int pick = 0; pick < 4; ++pick) {
        // With 26 in a channel the picks are 51, 0, 51 and 0, as the wanted values run 26, 1, 27,
        // 2; they average 25.5.
        const rgbDef wanted = {r + error.r, g + error.g, b + error.b};
        const colorIndex color = getNearestColor(packRgb(wanted.r, wanted.g, wanted.b));
        const rgbDef got = colorToRGB(color);
        // The search saw the sums clamped to 0..255, but the error comes from the unclamped ones,
        // so the part cut off still reaches the next pick.
        error = {wanted.r - got.r, wanted.g - got.g, wanted.b - got.b};
        pattern = pattern << 8 | color;
    }
    return pattern;
}

void initColorVar() {
    colorVar();
}

const ditherPatternDef& getDitherFade(colorIndex color, int fadeStep) {
    return colorVar()[color][fadeStep];
}

} // namespace vandrel
