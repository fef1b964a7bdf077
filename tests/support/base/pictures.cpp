/*
 * Makes repeatable test pictures and converts rasters to and from binary PPM. Both generators
 * start from a fixed seed, so the order in which they draw random numbers is part of their result.
 */
#include "support/base/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>

namespace vandrel {

rasterPtr photoLike(int width, int height) {
    rasterPtr photo = newRaster(width, height);
    std::minstd_rand random(1);
    const auto shade = [&](double phase) {
        // The sine part lies between 0 and 230 and the grain adds at most 23, so a channel ends at
        // 253 and fits a byte.
        return static_cast<int>(115 + 115 * std::sin(phase)) + static_cast<int>(random() % 24);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = 1.0 * x / width;
            const double v = 1.0 * y / height;
            const rgbDef color = {shade(5 * u), shade(7 * v), shade(9 * u * v)};
            photo->at(x, y) = packRgb(color.r, color.g, color.b);
        }
    }
    return photo;
}

rasterPtr randomMaze(int side) {
    // All starts as wall. Cells sit at even coordinates, each with a possible door to the right
    // and below, and the odd-odd corners stay wall. With a side of 5 the last row and column stay
    // wall too.
    rasterPtr maze = newRaster(side, side, 1);
    std::minstd_rand random(1);
    const auto doorOrWall = [&] { return random() % 10 < 6 ? 0 : 1; };
    for (int y = 0; y + 1 < side; y += 2) {
        for (int x = 0; x + 1 < side; x += 2) {
            maze->at(x, y) = 0;
            maze->at(x + 1, y) = y == 0 ? 0 : doorOrWall();
            maze->at(x, y + 1) = doorOrWall();
        }
    }
    return maze;
}

std::string rasterToPpm(const rasterDef& raster) {
    std::string ppm = fmt::format("P6\n{} {}\n255\n", raster.width, raster.height);
    for (const rgbValue pixel : raster.pixels) {
        for (const int channel : {redOf(pixel), greenOf(pixel), blueOf(pixel)}) {
            ppm += static_cast<char>(channel);
        }
    }
    return ppm;
}

rasterDef ppmToRaster(const std::string& ppm) {
    std::istringstream in(ppm);
    std::string signature;
    int maximum = 0;
    rasterDef raster;
    in >> signature >> raster.width >> raster.height >> maximum;
    if (signature != "P6" || maximum != 255) {
        throw std::invalid_argument("not an 8-bit binary PPM");
    }
    // Exactly one whitespace byte ends the header. Skipping more could swallow pixels whose bytes
    // look like whitespace.
    in.ignore();
    raster.pixels.resize(raster.width * raster.height);
    for (rgbValue& pixel : raster.pixels) {
        // Braces evaluate from left to right, so the bytes arrive as red, green and blue.
        const rgbDef color = {in.get(), in.get(), in.get()};
        pixel = packRgb(color.r, color.g, color.b);
    }
    return raster;
}

void PrintTo(const rasterDef& raster, std::ostream* out) {
    const auto shown = std::span(raster.pixels).first(std::min<std::size_t>(raster.pixels.size(), 16));
    *out << fmt::format("{} x {}, starting {:06X}", raster.width, raster.height, fmt::join(shown, " "));
}

} // namespace vandrel
