#pragma once

// Colours travel as 0x00RRGGBB or as an index into the cube of 6 x 6 x 6 colours: r * 36 + g * 6 + b, with
// level l standing for the channel value l * 51.

#include <array>
#include <cstdint>

namespace vandrel {

using rgbValue = std::uint32_t;
using colorIndex = std::uint8_t;

constexpr rgbValue transparentRgb = 0xFFFFFFFF;

constexpr int cubeColorCount = 216;
constexpr int cubeLevelStep = 51;
constexpr int maxFadeStep = 50;

constexpr colorIndex cubeColor(int redLevel, int greenLevel, int blueLevel) {
    return redLevel * 36 + greenLevel * 6 + blueLevel;
}

namespace colors {
constexpr colorIndex black = cubeColor(0, 0, 0);
constexpr colorIndex darkGrey = cubeColor(1, 1, 1);
constexpr colorIndex dimGrey = cubeColor(2, 2, 2);
constexpr colorIndex grey = cubeColor(3, 3, 3);
constexpr colorIndex lightGrey = cubeColor(4, 4, 4);
constexpr colorIndex white = cubeColor(5, 5, 5);
constexpr colorIndex red = cubeColor(5, 0, 0);
constexpr colorIndex green = cubeColor(0, 5, 0);
constexpr colorIndex blue = cubeColor(0, 0, 5);
constexpr colorIndex yellow = cubeColor(5, 5, 0);
constexpr colorIndex cyan = cubeColor(0, 5, 5);
constexpr colorIndex magenta = cubeColor(5, 0, 5);
constexpr colorIndex paleYellow = cubeColor(5, 5, 4);
constexpr colorIndex none = 255;
} // namespace colors

struct rgbDef {
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const rgbDef&) const = default;
};

[[nodiscard]] constexpr int redOf(rgbValue value) {
    return static_cast<int>(value >> 16 & 0xFF);
}
[[nodiscard]] constexpr int greenOf(rgbValue value) {
    return static_cast<int>(value >> 8 & 0xFF);
}
[[nodiscard]] constexpr int blueOf(rgbValue value) {
    return static_cast<int>(value & 0xFF);
}

/// Bits 24 to 31 in their place, for operations that leave them as they are.
[[nodiscard]] constexpr rgbValue topByteOf(rgbValue value) {
    return value & 0xFF000000;
}

[[nodiscard]] constexpr int clampChannel(int value) {
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

/// Each channel is clamped to 0..255.
[[nodiscard]] constexpr rgbValue packRgb(int r, int g, int b) {
    return clampChannel(r) << 16 | clampChannel(g) << 8 | clampChannel(b);
}

/// The channels of a cube index 0..215.
[[nodiscard]] constexpr rgbDef colorToRGB(colorIndex color) {
    return {color / 36 * cubeLevelStep, color / 6 % 6 * cubeLevelStep, color % 6 * cubeLevelStep};
}

/// `transparentRgb` for an index outside the cube.
[[nodiscard]] constexpr rgbValue colorToRgb(colorIndex color) {
    const auto [r, g, b] = colorToRGB(color);
    return color < cubeColorCount ? packRgb(r, g, b) : transparentRgb;
}

/// Rounds each channel to its nearest level. `transparentRgb` gives `colors::none`.
[[nodiscard]] constexpr colorIndex rgbToColor(rgbValue value) {
    const auto level = [](int channel) { return (channel + cubeLevelStep / 2) / cubeLevelStep; };
    return value == transparentRgb
               ? colors::none
               : cubeColor(level(redOf(value)), level(greenOf(value)), level(blueOf(value)));
}

/// Clamps each channel to 0..255 and truncates it to the level below.
[[nodiscard]] constexpr colorIndex RGBToColor(int r, int g, int b) {
    const auto level = [](int channel) { return clampChannel(channel) / cubeLevelStep; };
    return cubeColor(level(r), level(g), level(b));
}

/// The value of the level at or below `channel`.
[[nodiscard]] constexpr int rgbQuantization(int channel) {
    return channel / cubeLevelStep * cubeLevelStep;
}

/// The nearest of the eight cube colours around `value`.
[[nodiscard]] colorIndex getNearestColor(rgbValue value);

/// Four cube indices that mix to the colour, the first pick in the top byte.
[[nodiscard]] std::uint32_t getDitherPattern(int r, int g, int b);

/// Pixel (x, y) takes entry (y % 2) * 2 + x % 2.
using ditherPatternDef = std::array<colorIndex, 4>;

/// Builds the dither table now rather than on first use.
void initColorVar();

/// The pattern of cube colour 0..215 faded `fadeStep` fiftieths of the way to black.
[[nodiscard]] const ditherPatternDef& getDitherFade(colorIndex color, int fadeStep);

} // namespace vandrel
