#include "imgedit/generators/night_sky.h"

#include "base/core/numbers.h"
#include "base/core/random.h"
#include "base/draw/polygon.h"
#include "base/draw/raster_draw.h"
#include "base/effects/lens_flare.h"

namespace vandrel {
namespace {

// Nothing can stop the generator, so a mistyped count must not keep it busy for days.
constexpr std::int64_t maxStarsPerPixel = 8;
constexpr int maxLensCount = 1000;

constexpr int armDegrees = 250;
constexpr rgbValue white = 0xFFFFFF;

int randomBelow(int bound) {
    return coarseRand() % bound;
}

/// From `half` to just below twice that.
int randomRadius(int half) {
    return half + randomBelow(half);
}

/// A place on an axis that keeps `radius` from both ends; the middle when there is none.
int randomCentre(int length, int radius) {
    return radius < (length + 1) / 2 ? radius + randomBelow(length - 2 * radius) : length / 2;
}

/// Plots the offset (dx, dy) and its three quarter turns.
void plotAround(rasterDef& sky, pointDef centre, int dx, int dy, rgbValue color) {
    for (const pointDef offset : {pointDef{dx, dy}, {-dy, dx}, {-dx, -dy}, {dy, -dx}}) {
        plotRaster(sky, centre.x + offset.x, centre.y + offset.y, color);
    }
}

void addStar(rasterDef& sky) {
    const pointDef centre = {randomBelow(sky.width), randomBelow(sky.height)};
    const int light = randomBelow(128);
    const int kind = randomBelow(11);
    rgbValue color = white;
    if (kind <= 1) {
        color = packRgb(light, 0, 0);
    } else if (kind <= 3) {
        color = packRgb(light, light, 160);
    } else if (kind <= 8) {
        color = packRgb(light + 127, light + 127, light + 127);
    } else if (kind == 9) {
        plotAround(sky, centre, 1, 0, packRgb(light, light, 127));
        plotAround(sky, centre, 1, 1, packRgb(light / 2, light / 2, 63));
    } else {
        plotAround(sky, centre, 1, 0, packRgb(170, 170, 170));
        plotAround(sky, centre, 2, 0, packRgb(85, 85, 85));
    }
    sky.at(centre.x, centre.y) = color;
}

void addFlare(rasterDef& sky, int size) {
    const int radius = randomRadius(size / 2);
    const pointDef centre = {randomCentre(sky.width, radius), randomCentre(sky.height, radius)};
    lensFlareRaster(sky, centre.x, centre.y, radius, 100);
}

void addGalaxy(rasterDef& sky, int size, rgbValue color) {
    const pointDef radii = {randomRadius(size / 2), randomRadius(size / 3)};
    const pointDef centre = {randomCentre(sky.width, radii.x), randomCentre(sky.height, radii.y)};
    drawGalaxy(sky, centre.x, centre.y, radii.x, radii.y, color);
}

pointDef onEllipse(int degrees, std::int64_t radiusX, std::int64_t radiusY) {
    return {saturate(fixedCos(degrees) * radiusX >> fixedShift),
            saturate(fixedSin(degrees) * radiusY >> fixedShift)};
}

pointDef randomScatter(pointDef extent) {
    const int degrees = randomBelow(360);
    const pointDef radii = {randomBelow(extent.x), randomBelow(extent.y)};
    return onEllipse(degrees, radii.x, radii.y);
}

rgbDef randomDotColor(rgbValue base) {
    const int percent = randomBelow(101);
    const auto vary = [&](int channel) {
        return clampChannel(channel + channel * percent / 100 + randomBelow(20));
    };
    return {vary(redOf(base)), vary(greenOf(base)), vary(blueOf(base))};
}

void blendDot(rasterDef& raster, int x, int y, rgbDef dot) {
    if (raster.contains(x, y)) {
        rgbValue& pixel = raster.at(x, y);
        pixel = packRgb(redOf(pixel) / 2 + dot.r, greenOf(pixel) / 2 + dot.g, blueOf(pixel) / 2 + dot.b);
    }
}

/// The scatter along one axis, which shrinks to 1 over the length of an arm.
struct scatterDef {
    int extent;
    int period = std::max(armDegrees / extent, 1);

    void narrow(int degrees) { extent -= degrees % period == 0 && extent > 1 ? 1 : 0; }
};

} // namespace

void drawGalaxy(rasterDef& raster, int cx, int cy, int halfWidth, int halfHeight, rgbValue color) {
    scatterDef across{std::max(halfWidth / 2, 5)};
    scatterDef down{std::max(halfHeight / 2, 5)};
    for (int degrees = 0; degrees < armDegrees; ++degrees) {
        const pointDef arm = onEllipse(degrees, std::int64_t{halfWidth} * degrees / armDegrees,
                                       std::int64_t{halfHeight} * degrees / armDegrees);
        across.narrow(degrees);
        down.narrow(degrees);
        const pointDef extent = {across.extent, down.extent};
        for (int pair = 0; pair <= (extent.x + extent.y) / 8; ++pair) {
            const pointDef first = randomScatter(extent);
            const rgbDef dot = randomDotColor(color);
            const pointDef second = randomScatter(extent);
            blendDot(raster, cx + arm.x + first.x, cy + arm.y + first.y, dot);
            blendDot(raster, cx - arm.x + second.x, cy - arm.y + second.y, dot);
        }
    }
}

rasterPtr createNightSky(const nightSkyDef& params, std::uint32_t seed) {
    rasterPtr sky = newRaster(std::max(params.width, 1), std::max(params.height, 1));
    if (!sky) {
        return nullptr;
    }
    std::srand(seed);
    const int starCount = std::min(params.starCount, saturate(maxStarsPerPixel * countOf(sky->pixels)));
    for (int star = 0; star < starCount; ++star) {
        addStar(*sky);
    }
    for (int lens = 0; params.lensSize >= 2 && lens < std::min(params.lensCount, maxLensCount); ++lens) {
        addFlare(*sky, params.lensSize);
    }
    for (int galaxy = 0; params.galaxySize >= 3 && galaxy < params.galaxyCount; ++galaxy) {
        addGalaxy(*sky, params.galaxySize, params.galaxyColor);
    }
    return sky;
}

} // namespace vandrel
