/*
 * Finds the entry of an indexed screen's colour map that lies nearest to a given colour, through
 * tables. The cube's table is filled at construction, the one for 15-bit pixels at the first
 * lookup.
 */
#include "gui/core/screen_colors.h"

namespace vandrel {

screenColorMap::screenColorMap(const screenDef& screen) : entries(screen.colorMap) {
    for (int color = 0; color < cubeColorCount; ++color) {
        cubeToScreen[color] = nearestTo(colorToRgb(color));
    }
}

std::uint8_t screenColorMap::indexOf15Bit(std::uint16_t pixel) {
    constexpr std::size_t pixelCount = 1 << 15;
    // Runs through all 32768 pixels on the first call and not at all later. The vector's size is
    // the next pixel to work out. A pixel must be below 32768.
    while (inverse.size() < pixelCount) {
        inverse.push_back(nearestTo(rgbFrom15Bit(inverse.size())));
    }
    return inverse[pixel];
}

std::uint8_t screenColorMap::nearestTo(rgbValue value) const {
    const auto squaredDistance = [value](rgbValue entry) {
        const int red = redOf(entry) - redOf(value);
        const int green = greenOf(entry) - greenOf(value);
        const int blue = blueOf(entry) - blueOf(value);
        return red * red + green * green + blue * blue;
    };
    return std::ranges::min_element(entries, {}, squaredDistance) - entries.begin();
}

} // namespace vandrel
