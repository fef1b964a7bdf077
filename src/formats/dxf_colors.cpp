/*
 * Converts between DXF colour numbers and RGB through one table built at compile time. Numbers 0
 * to 9 are named colours, 10 to 249 are 24 hues in 5 brightnesses and 2 strengths, and 250 to 255
 * are greys. One function indexes the table, the other searches all of it.
 */
#include "formats/dxf_colors.h"

#include "base/core/numbers.h"

namespace vandrel {
namespace {

constexpr std::array<rgbValue, 10> namedColors = {0xFFFFFF, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                                  0x0000FF, 0xFF00FF, 0xFFFFFF, 0xFF0000, 0xFF0000};
constexpr std::array<rgbValue, 6> greys = {0x545454, 0x767676, 0x989898, 0xBABABA, 0xDCDCDC, 0xFFFFFF};
constexpr std::array<int, 5> brightnessPercents = {100, 65, 50, 30, 15};
constexpr int hueCount = 24;

/// One channel of a colour whose hue lies `hue` steps of 15 degrees past the hue of that channel.
constexpr int hueChannel(int hue, int percent, bool isPale) {
    // The shorter way round the circle, 0 to 12 steps: hue 23 is 1 step away.
    const int distance = std::min(wrapIndex(hue, hueCount), wrapIndex(-hue, hueCount));
    // Full up to 4 steps, then fading to nothing at 8.
    const int quarters = std::clamp(8 - distance, 0, 4);
    const int eighths = isPale ? 4 + quarters : 2 * quarters;
    // Multiplies before dividing to keep precision. At 6 steps and 100 percent, the strong colour
    // gets 255 * 4 / 8 = 127 and the pale one 255 * 6 / 8 = 191.
    return 255 * percent * eighths / (100 * 8);
}

constexpr std::array<rgbValue, 256> dxfColorTable = [] {
    std::array<rgbValue, 256> table{};
    auto entry = std::ranges::copy(namedColors, table.begin()).out;
    // The nesting fixes the numbering: hue 3 at 50 percent, pale, is 10 + 30 + 4 + 1 = 45.
    for (int hue = 0; hue < hueCount; ++hue) {
        for (const int percent : brightnessPercents) {
            for (const bool isPale : {false, true}) {
                *entry++ =
                    packRgb(hueChannel(hue, percent, isPale), hueChannel(hue - hueCount / 3, percent, isPale),
                            hueChannel(hue + hueCount / 3, percent, isPale));
            }
        }
    }
    std::ranges::copy(greys, entry);
    return table;
}();

} // namespace

rgbValue dxfColor(int number) {
    return dxfColorTable[number >= 0 && number < countOf(dxfColorTable) ? number : 0];
}

int dxfRgbToIndex(rgbValue color) {
    const auto squaredDistance = [color](rgbValue entry) {
        const int red = redOf(entry) - redOf(color);
        const int green = greenOf(entry) - greenOf(color);
        const int blue = blueOf(entry) - blueOf(color);
        // At most 3 * 255 * 255 = 195075, well within an int.
        return red * red + green * green + blue * blue;
    };
    return static_cast<int>(std::ranges::min_element(dxfColorTable, {}, squaredDistance) -
                            dxfColorTable.begin());
}

} // namespace vandrel
