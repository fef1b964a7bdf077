/*
 * Clouds are grown on a one-channel density map, which is then coloured and softened.
 * `makeCloudedSky` fills the map with the base level, clears a frame around it and lets
 * `refineBlocks` run with ever smaller blocks, each pass starting from the levels the last one
 * left. `colorClouds` then whitens the sky gradient where the density is low.
 */
#include "imgedit/generators/clouds.h"

#include "base/core/fixed.h"
#include "base/core/random.h"
#include "base/draw/canvas_draw.h"
#include "base/effects/filters.h"

namespace vandrel {
namespace {

/// The density map is a canvas whose bytes run from 0, all cloud, to this.
constexpr int clearSky = 255;

// The far corner passed to `rectCanvas` is inclusive, hence the - 1. An empty or negative block is
// skipped, which `clearFrame` needs when its bottom strip comes out below 1.
void fillBlock(canvasDef& density, int x, int y, int width, int height, int level) {
    if (width > 0 && height > 0) {
        rectCanvas(density, x, y, x + width - 1, y + height - 1, level);
    }
}

void clearFrame(canvasDef& density) {
    const int side = density.width / 4;
    const int top = density.height / 4;
    const int bottom = top - 2;
    fillBlock(density, 0, 0, density.width, top, clearSky);
    fillBlock(density, 0, density.height - bottom, density.width, bottom, clearSky);
    fillBlock(density, 0, 0, side, density.height, clearSky);
    fillBlock(density, density.width - side, 0, side, density.height, clearSky);
}

int randomOffset(int size) {
    return size > 1 ? coarseRand() % size : 0;
}

/// Every block takes the level of one of its own pixels, a little changed.
void refineBlocks(canvasDef& density, int blockWidth, int blockHeight, int roughness) {
    // The grid starts half a block in and stops short of the far edge. With a width of 256 and
    // blocks of 64, x takes 32, 96 and 160, so the blocks overlap the clear frame and draw its
    // levels inward.
    for (int y = blockHeight / 2; y + blockHeight < density.height; y += blockHeight) {
        for (int x = blockWidth / 2; x + blockWidth < density.width; x += blockWidth) {
            const int row = y + randomOffset(blockHeight);
            const int column = x + randomOffset(blockWidth);
            // A roughness of 22 changes the level by -11 to 11. The + 1 also keeps the divisor
            // above zero when the roughness is 0.
            const int level = density.at(column, row) + coarseRand() % (roughness + 1) - roughness / 2;
            fillBlock(density, x, y, blockWidth, blockHeight, clampChannel(level));
        }
    }
}

rgbDef skyColor(const cloudsDef& clouds, int row) {
    const auto blend = [&](auto channelOf) {
        const int top = channelOf(clouds.topColor);
        // Dividing by the height makes row 0 exactly the top colour, while the last row stops one
        // step short of the bottom colour.
        const fixed step = (channelOf(clouds.bottomColor) - top) * fixedOne / clouds.height;
        return (top * fixedOne + step * row) >> fixedShift;
    };
    return {blend(redOf), blend(greenOf), blend(blueOf)};
}

rasterPtr colorClouds(const canvasDef& density, const cloudsDef& clouds) {
    rasterPtr picture = newRaster(density.width, density.height);
    for (int y = 0; y < density.height; ++y) {
        const rgbDef sky = skyColor(clouds, y);
        for (int x = 0; x < density.width; ++x) {
            const int cloud = clearSky - density.at(x, y);
            // Moves the channel toward 255 by cloud / 256: channel 100 under cloud 128 gives 100 +
            // 155 * 128 / 256 = 177.
            const auto whitened = [cloud](int channel) { return channel + (255 - channel) * cloud / 256; };
            picture->at(x, y) = packRgb(whitened(sky.r), whitened(sky.g), whitened(sky.b));
        }
    }
    return picture;
}

} // namespace

rasterPtr makeCloudedSky(const cloudsDef& clouds, std::uint32_t seed) {
    const canvasPtr density = newCanvas(clouds.width, clouds.height, clouds.baseLevel);
    if (!density || density->pixels.empty()) {
        return nullptr;
    }
    std::srand(seed);
    clearFrame(*density);
    // Both sides halve together until one reaches 0. A 256 x 64 sky is refined with blocks of 64 x
    // 16 down to 4 x 1, and a side below 4 gets no refinement.
    for (int width = clouds.width / 4, height = clouds.height / 4; width > 0 && height > 0;
         width /= 2, height /= 2) {
        refineBlocks(*density, width, height, clouds.roughness);
    }
    return filter5x5Raster(*colorClouds(*density, clouds), highSoften);
}

} // namespace vandrel
