#pragma once

// Colours as the four kinds of screen hold them.

#include "base/image/color.h"
#include "platform/back_end.h"

#include <vector>

namespace vandrel {

[[nodiscard]] constexpr std::uint16_t rgbTo15Bit(rgbValue value) {
    return redOf(value) >> 3 << 10 | greenOf(value) >> 3 << 5 | blueOf(value) >> 3;
}

[[nodiscard]] constexpr std::uint16_t rgbTo16Bit(rgbValue value) {
    return redOf(value) >> 3 << 11 | greenOf(value) >> 2 << 5 | blueOf(value) >> 3;
}

/// The bits that the pixel lacks are 0.
[[nodiscard]] constexpr rgbValue rgbFrom15Bit(std::uint16_t pixel) {
    return packRgb((pixel >> 10 & 31) << 3, (pixel >> 5 & 31) << 3, (pixel & 31) << 3);
}
[[nodiscard]] constexpr rgbValue rgbFrom16Bit(std::uint16_t pixel) {
    return packRgb((pixel >> 11 & 31) << 3, (pixel >> 5 & 63) << 2, (pixel & 31) << 3);
}

/// The colour map of an indexed screen, with the ways into it. The lowest of equally near entries wins.
class screenColorMap {
public:
    explicit screenColorMap(const screenDef& screen);

    [[nodiscard]] rgbValue rgbAt(std::uint8_t index) const { return entries[index]; }
    [[nodiscard]] std::uint8_t indexOfCube(colorIndex color) const { return cubeToScreen[color]; }
    [[nodiscard]] std::uint8_t indexOf15Bit(std::uint16_t pixel);

private:
    [[nodiscard]] std::uint8_t nearestTo(rgbValue value) const;

    std::array<rgbValue, 256> entries;
    std::array<std::uint8_t, cubeColorCount> cubeToScreen{};
    std::vector<std::uint8_t> inverse; ///< Built on first use: most screens never need it.
};

} // namespace vandrel
