/*
 * The sky is painted in layers on one raster: stars, then lens flares, then galaxies, which mix
 * with what lies beneath them. `createNightSky` limits the counts, works out the total work and
 * passes a shared `skyWorkDef` along, through which each stage reports. As soon as a report
 * returns false, the unfinished sky is dropped and null is returned. Places, sizes and colours
 * come from random draws, so changing their order changes the picture that a seed gives.
 */
#include "imgedit/generators/night_sky.h"

#include "base/core/numbers.h"
#include "base/core/random.h"
#include "base/draw/polygon.h"
#include "base/draw/raster_draw.h"
#include "base/effects/lens_flare.h"

namespace vandrel {
namespace {

// A mistyped count must not keep the generator busy for days, even though it can be stopped.
constexpr std::int64_t maxStarsPerPixel = 8;
constexpr int maxLensCount = 1000;

// How much work goes between two reports: stars, or the pixels of a flare.
constexpr int starsPerReport = 1 << 14;
constexpr int flarePixelsPerReport = 1 << 16;

constexpr int armDegrees = 250;
constexpr rgbValue white = 0xFFFFFF;

int randomBelow(int bound) {
    return coarseRand() % bound;
}

/// From `half` to just below twice that.
int randomRadius(int half) {
    // `half` must be at least 1. A flare size of 10 gives a half of 5 and so a radius of 5 to 9.
    return half + randomBelow(half);
}

/// A place on an axis that keeps `radius` from both ends; the middle when there is none.
int randomCentre(int length, int radius) {
    // The test leaves at least one place to draw from. With length 200 and radius 9 the centre
    // falls between 9 and 190.
    return radius < (length + 1) / 2 ? radius + randomBelow(length - 2 * radius) : length / 2;
}

/// Plots the offset (dx, dy) and its three quarter turns.
void plotAround(rasterDef& sky, pointDef centre, int dx, int dy, rgbValue color) {
    for (const pointDef offset : {pointDef{dx, dy}, {-dy, dx}, {-dx, -dy}, {dy, -dx}}) {
        plotRaster(sky, centre.x + offset.x, centre.y + offset.y, color);
    }
}

void addStar(rasterDef& sky) {
    // A braced list is evaluated from left to right, so x is always drawn before y.
    const pointDef centre = {randomBelow(sky.width), randomBelow(sky.height)};
    const int light = randomBelow(128);
    // Of the eleven equally weighted kinds, two are dark red, two bluish and five grey. The last
    // two keep a white centre and add a halo: kind 9 lights all eight neighbours, kind 10 a cross
    // with arms two pixels long.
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

/// Counts the work done: a star, a pixel of a flare, or a degree of a galaxy's arms.
struct skyWorkDef {
    const stoppableProgressFunc& progress;
    std::int64_t total = 0;
    std::int64_t done = 0;

    /// False once the listener has asked to stop.
    bool add(std::int64_t amount) {
        done += amount;
        return progress(done, total);
    }
};

bool addFlare(rasterDef& sky, int size, skyWorkDef& work) {
    const int radius = randomRadius(size / 2);
    const pointDef centre = {randomCentre(sky.width, radius), randomCentre(sky.height, radius)};
    // Rows are grouped to come near the pixel quota: a sky 200 wide is reported every 327 rows.
    // The lower limit of 1 keeps the loop moving when a single row exceeds the quota.
    const int rowsPerReport = std::max(flarePixelsPerReport / sky.width, 1);
    for (int row = 0; row < sky.height; row += rowsPerReport) {
        const int endRow = std::min(row + rowsPerReport, sky.height);
        lensFlareRows(sky, centre.x, centre.y, radius, 100, row, endRow);
        if (!work.add(std::int64_t{endRow - row} * sky.width)) {
            return false;
        }
    }
    return true;
}

void addGalaxy(rasterDef& sky, int size, rgbValue color) {
    const pointDef radii = {randomRadius(size / 2), randomRadius(size / 3)};
    const pointDef centre = {randomCentre(sky.width, radii.x), randomCentre(sky.height, radii.y)};
    drawGalaxy(sky, centre.x, centre.y, radii.x, radii.y, color);
}

pointDef onEllipse(int degrees, std::int64_t radiusX, std::int64_t radiusY) {
    // The product is taken in 64 bits and shifted down afterwards; `saturate` then brings it back
    // to the range of a coordinate.
    return {saturate(fixedCos(degrees) * radiusX >> fixedShift),
            saturate(fixedSin(degrees) * radiusY >> fixedShift)};
}

pointDef randomScatter(pointDef extent) {
    const int degrees = randomBelow(360);
    // Both extents must be at least 1. Drawing the radii evenly crowds the dots toward the middle,
    // and an extent of 1 puts them right on the arm.
    const pointDef radii = {randomBelow(extent.x), randomBelow(extent.y)};
    return onEllipse(degrees, radii.x, radii.y);
}

rgbDef randomDotColor(rgbValue base) {
    // One percentage serves all three channels, so the dot brightens as a whole, while up to 19
    // more is added to each channel separately. At 50 percent, a channel of 160 becomes 240 to
    // 255.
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
    // Computed once from the starting extent, so `extent` has to be declared first. An extent of
    // 50 gives a period of 5, and the scatter loses 1 every 5 degrees.
    int period = std::max(armDegrees / extent, 1);

    void narrow(int degrees) { extent -= degrees % period == 0 && extent > 1 ? 1 : 0; }
};

} // namespace

void drawGalaxy(rasterDef& raster, int cx, int cy, int halfWidth, int halfHeight, rgbValue color) {
    scatterDef across{std::max(halfWidth / 2, 5)};
    scatterDef down{std::max(halfHeight / 2, 5)};
    for (int degrees = 0; degrees < armDegrees; ++degrees) {
        // The radius grows in proportion to the angle, which makes the spiral: at 125 degrees the
        // arm is halfway out. The 64-bit product keeps large half-axes from overflowing.
        const pointDef arm = onEllipse(degrees, std::int64_t{halfWidth} * degrees / armDegrees,
                                       std::int64_t{halfHeight} * degrees / armDegrees);
        across.narrow(degrees);
        down.narrow(degrees);
        const pointDef extent = {across.extent, down.extent};
        // The number of dots follows the scatter, so the arms thin out toward their ends. The <=
        // leaves one pair even when both extents have shrunk to 1.
        for (int pair = 0; pair <= (extent.x + extent.y) / 8; ++pair) {
            const pointDef first = randomScatter(extent);
            const rgbDef dot = randomDotColor(color);
            const pointDef second = randomScatter(extent);
            blendDot(raster, cx + arm.x + first.x, cy + arm.y + first.y, dot);
            // The second arm is the first one mirrored through the centre, with the same dot
            // colour but its own scatter.
            blendDot(raster, cx - arm.x + second.x, cy - arm.y + second.y, dot);
        }
    }
}

rasterPtr createNightSky(const nightSkyDef& params, std::uint32_t seed,
                         const stoppableProgressFunc& progress) {
    rasterPtr sky = newRaster(std::max(params.width, 1), std::max(params.height, 1));
    if (!sky) {
        return nullptr;
    }
    std::srand(seed);
    const std::int64_t pixelCount = countOf(sky->pixels);
    // A 200 x 200 sky takes at most 8 * 40000 = 320000 stars, and a negative count becomes 0.
    const int starCount = std::max(std::min(params.starCount, saturate(maxStarsPerPixel * pixelCount)), 0);
    // The smallest sizes keep the random bounds above zero: a flare draws from size / 2 and a
    // galaxy from size / 3 as well.
    const int lensCount = params.lensSize >= 2 ? std::clamp(params.lensCount, 0, maxLensCount) : 0;
    const int galaxyCount = params.galaxySize >= 3 ? std::max(params.galaxyCount, 0) : 0;
    skyWorkDef work = {.progress = progress,
                       .total = starCount + lensCount * pixelCount + std::int64_t{galaxyCount} * armDegrees};
    for (int star = 0; star < starCount; ++star) {
        addStar(*sky);
        if ((star + 1) % starsPerReport == 0 && !work.add(starsPerReport)) {
            return nullptr;
        }
    }
    // Accounts for the stars after the last full batch. Of 20000 stars, 16384 have been reported
    // and 3616 are added here.
    work.done = starCount;
    for (int lens = 0; lens < lensCount; ++lens) {
        if (!addFlare(*sky, params.lensSize, work)) {
            return nullptr;
        }
    }
    for (int galaxy = 0; galaxy < galaxyCount; ++galaxy) {
        addGalaxy(*sky, params.galaxySize, params.galaxyColor);
        // The number of galaxies has no upper limit, so the chance to stop after each one matters.
        if (!work.add(armDegrees)) {
            return nullptr;
        }
    }
    return sky;
}

} // namespace vandrel
