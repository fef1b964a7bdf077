#pragma once

#include "base/image/raster.h"
#include "base/io/byte_writer.h"

namespace vandrel {

/// Red, green, blue.
[[nodiscard]] inline rgbValue readRgbTriple(byteReader& in) {
    const rgbDef color = {in.u8(), in.u8(), in.u8()};
    return packRgb(color.r, color.g, color.b);
}

[[nodiscard]] constexpr bool isTrueColorDepth(int bits) {
    return bits == 16 || bits == 24 || bits == 32;
}

/// A little-endian colour of 16 bits (five a channel), 24 bits, or 32 bits of which the last 8 are dropped.
[[nodiscard]] inline rgbValue readTrueColor(byteReader& in, int bits) {
    if (bits == 16) {
        const int value = in.u16Little();
        return packRgb((value >> 10 & 31) * 8, (value >> 5 & 31) * 8, (value & 31) * 8);
    }
    const rgbValue greenAndBlue = in.u16Little();
    const rgbValue red = bits == 32 ? in.u16Little() & 0xFF : in.u8();
    return red << 16 | greenAndBlue;
}

} // namespace vandrel
