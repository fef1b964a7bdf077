/*
 * An explosion is a set of discs that drift, grow and fade by fixed amounts per step.
 * `initExplode` clamps the parameters, seeds the random generators and creates the particles; each
 * `nextExplode` then advances them and draws a frame from scratch. A frame begins as white
 * speckles, is blurred into grey levels and only then is coloured through `explodePal`, so the
 * blur has to come before the palette.
 */
#include "imgedit/generators/explosion.h"

#include "base/core/numbers.h"
#include "base/core/random.h"
#include "base/draw/raster_draw.h"
#include "base/effects/filters.h"

#include <cmath>
#include <numbers>

namespace vandrel {
namespace {

constexpr int frameMargin = 20;
constexpr int minSize = 10;
constexpr int maxValue = 255;
constexpr kernelDef<3> blurFilter = {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 9};

int shapeRand(int bound) {
    return (vdRand() >> 4) % bound;
}

/// Particle 0 stays in the centre; of the others, the slower ones grow more.
particleDef createParticle(const explodeParamsDef& params, int index) {
    const int centre = (params.size + frameMargin) / 2;
    const int frames = params.frameCount;
    // Runs from 0 to 0.725 and divides the reach between travel and growth. With size 100, 8
    // frames and a slowness of 0.5, the speed is 50 * 0.5 / 8, about 3 pixels a step, and the
    // growth is 45 * 0.5 / 8, a little less.
    const float slowness = static_cast<float>(shapeRand(30)) / 40;
    particleDef particle{.x = centre, .y = centre, .radius = (params.size - minSize) / (2 * frames)};
    if (index == 0) {
        particle.growth = toInt((params.size * 0.5 - particle.radius) / frames);
        // The density is at least 2 after clamping, so the divisor is never 0. A density of 65
        // gives 32 to 63.
        particle.intensity = params.density / 2 + coarseRand() % (params.density / 2);
    } else {
        const int reach = params.size / 2;
        const double angle = shapeRand(360) * std::numbers::pi / 180;
        const float speed = reach * (1 - slowness) / frames;
        particle.dx = toInt(speed * std::cos(angle));
        particle.dy = toInt(speed * std::sin(angle));
        particle.growth = toInt((reach - particle.radius) * slowness / frames);
        // The spread of -15 to 14 can take a low density below zero, and the absolute value turns
        // that back into a usable intensity.
        particle.intensity = std::abs(params.density + shapeRand(30) - 15);
    }
    particle.fade = particle.intensity / frames;
    return particle;
}

void updateParticle(particleDef& particle) {
    particle.radius += particle.growth;
    particle.x += particle.dx;
    particle.y += particle.dy;
    particle.intensity -= particle.fade;
}

void drawParticle(rasterDef& raster, const particleDef& particle) {
    const int radius = particle.radius;
    // The number of tries is the disc's area times the percentage: radius 5 at 65 gives 51. A
    // radius of 0 gives no tries, so the remainders by 2 * radius below are never taken with 0.
    const int speckles = toInt(radius * radius * std::numbers::pi * particle.intensity / 100);
    for (int speckle = 0; speckle < speckles; ++speckle) {
        const int dx = coarseRand() % (2 * radius) - radius;
        const int dy = coarseRand() % (2 * radius) - radius;
        // Points are drawn from the enclosing square, and those outside the disc are dropped
        // without another try.
        if (dx * dx + dy * dy <= radius * radius) {
            plotRaster(raster, particle.x + dx, particle.y + dy, 0xFFFFFF);
        }
    }
}

void explodeConvertRaster(rasterDef& raster) {
    for (rgbValue& pixel : raster.pixels) {
        // One channel is enough, because white speckles blurred equally in all channels stay grey.
        pixel = explodePal(blueOf(pixel));
    }
}

rasterPtr drawFrame(const explodeDef& explosion) {
    const int side = explosion.params.size + frameMargin;
    rasterPtr frame = newRaster(side, side);
    for (const particleDef& particle : explosion.particles) {
        drawParticle(*frame, particle);
    }
    for (int pass = 0; pass < explosion.params.blurPasses; ++pass) {
        frame = filter3x3Raster(*frame, blurFilter);
    }
    explodeConvertRaster(*frame);
    return frame;
}

} // namespace

rgbValue explodePal(int level) {
    const auto channel = [](int sixBits) { return 4 * std::clamp(sixBits, 0, 63); };
    // Red climbs from the start, green past level 84 and blue past 180. Level 120 gives red 4 * 30
    // = 120, green 4 * 13 = 52 and no blue; level 255 gives 252 in each channel.
    return packRgb(channel(level / 4), channel((level - 84) * 64 / 171), channel((level - 180) * 47 / 55));
}

rasterPtr initExplode(explodeDef& explosion, const explodeParamsDef& params, std::uint32_t seed) {
    // Assigning the whole struct also drops the old particles and sets the frame counter back to
    // 0. The lower bounds matter later: `frameCount` is a divisor and half of `density` is one
    // too.
    explosion = {.params = {.particleCount = std::clamp(params.particleCount, 0, maxValue),
                            .frameCount = std::clamp(params.frameCount, 1, maxValue),
                            .size = std::clamp(params.size, minSize, maxValue),
                            .blurPasses = std::clamp(params.blurPasses, 0, maxValue),
                            .density = std::clamp(params.density, 2, maxValue)}};
    vdSrand(seed);
    std::srand(seed);
    for (int index = 0; index < explosion.params.particleCount; ++index) {
        explosion.particles.push_back(createParticle(explosion.params, index));
    }
    return drawFrame(explosion);
}

rasterPtr nextExplode(explodeDef& explosion) {
    // With 8 frames, the first eight calls move the particles and the ninth only redraws them. The
    // counter's cap equals the largest `frameCount`, so a finished explosion never starts moving
    // again.
    if (explosion.currentFrame < explosion.params.frameCount) {
        std::ranges::for_each(explosion.particles, updateParticle);
    }
    explosion.currentFrame = std::min(explosion.currentFrame + 1, maxValue);
    return drawFrame(explosion);
}

} // namespace vandrel
