/*
 * Checks the picture generators and the spline editor by calling them directly, without a window.
 * Fixed seeds make the random pictures repeatable, so whole rasters, single pixels or counts of
 * colours can be compared. Explosions and fires keep their state in an object that an init call
 * fills and a next call advances by one frame, while the other generators return a finished
 * picture from a single call.
 */
#include "base/effects/lens_flare.h"
#include "imgedit/generators/clouds.h"
#include "imgedit/generators/explosion.h"
#include "imgedit/generators/fire.h"
#include "imgedit/generators/night_sky.h"
#include "imgedit/generators/plasma.h"
#include "imgedit/widgets/spline_edit.h"
#include "support/base/pictures.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace vandrel {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr int wildValues[] = {0, -1, 1, 256, INT_MAX, INT_MIN};

TEST(Generators, ASeedDecidesThePicture) {
    // The explosion and fire lambdas own their state and are mutable, so the second run of seed 7
    // starts from what seed 8 left behind; init has to reset it completely.
    const std::function<rasterPtr(std::uint32_t)> generators[] = {
        [](std::uint32_t seed) { return makeCloudedSky({}, seed); },
        [](std::uint32_t seed) { return makePlasma(20, 20, paletteObjToPalette({}), seed); },
        [](std::uint32_t seed) { return createNightSky({}, seed); },
        [explosion = explodeDef()](std::uint32_t seed) mutable { return initExplode(explosion, {}, seed); },
        [flames = fireDef()](std::uint32_t seed) mutable {
            return initFire(flames, {}, seed) ? nextFire(flames) : nullptr;
        },
    };
    for (const auto& generate : generators) {
        const rasterPtr first = generate(7);
        EXPECT_NE(*generate(8), *first);
        EXPECT_EQ(*generate(7), *first);
    }
}

TEST(Clouds, WhitenTheMiddleOfAGradient) {
    const rasterPtr sky = makeCloudedSky({}, 1);
    EXPECT_EQ(sky->width, 256);
    EXPECT_TRUE(std::ranges::all_of(sky->pixels, [](rgbValue pixel) { return blueOf(pixel) == 255; }));
    EXPECT_LT(redOf(sky->at(0, 0)), 30);
    EXPECT_GT(redOf(sky->at(128, 128)), 60);

    // Each of the two colours has one channel at 200 (0xC8). Row 25 of 100 mixes them one to
    // three: 200 * 25 / 100 = 50 and 200 * 75 / 100 = 150.
    const rasterPtr clear = makeCloudedSky({8, 100, 255, 0, 0xC80000, 0x0000C8}, 1);
    EXPECT_EQ(clear->at(4, 25), packRgb(50, 0, 150));
}

TEST(Plasma, StartsAtTheLastColourAndUsesTheWholeRamp) {
    const colorTableDef greys = paletteObjToPalette({});
    EXPECT_THAT(makePlasma(1, 1, greys, 1)->pixels, ElementsAre(greys[255]));
    const rasterPtr plasma = makePlasma(100, 100, greys, 1);
    EXPECT_GT(std::set(plasma->pixels.begin(), plasma->pixels.end()).size(), 200U);
}

TEST(Explosion, GrowsInItsPaletteAndThenStands) {
    EXPECT_EQ(explodePal(83), packRgb(80, 0, 0));
    EXPECT_EQ(explodePal(200), packRgb(200, 172, 68));
    EXPECT_EQ(explodePal(254), packRgb(252, 252, 252));
    explodeDef explosion;
    EXPECT_EQ(*nextExplode(explosion), *newRaster(20, 20));

    const rasterPtr first = initExplode(explosion, {}, 3);
    EXPECT_EQ(first->width, 120);
    EXPECT_NE(first->at(60, 60), 0U);
    // Holds the distinct colours of the picture; once the 256 palette colours are taken out, none
    // may be left.
    std::set<rgbValue> foreign(first->pixels.begin(), first->pixels.end());
    for (int level = 0; level < 256; ++level) {
        foreign.erase(explodePal(level));
    }
    EXPECT_THAT(foreign, testing::IsEmpty());

    // The 270 calls run past the end: the frame counter stops at 255, and later calls still return
    // a picture.
    ASSERT_TRUE(initExplode(explosion, {.particleCount = 1, .blurPasses = 0}, 3));
    for (int frame = 0; frame < 270; ++frame) {
        ASSERT_TRUE(nextExplode(explosion));
    }
    EXPECT_EQ(explosion.currentFrame, 255);
    EXPECT_EQ(explosion.particles[0].radius, 5 + 8 * 5);
}

TEST(Fire, RisesFromTheMiddleOfTheBottomRow) {
    EXPECT_EQ(firePal(5), 0U);
    EXPECT_EQ(firePal(128), packRgb(152, 64, 48));
    EXPECT_EQ(firePal(200), packRgb(252, 172, 56));
    EXPECT_EQ(firePal(255), 0U);
    fireDef flames;
    EXPECT_FALSE(nextFire(flames));

    const rasterPtr first = initFire(flames, {}, 5);
    for (int x = 0; x < 100; ++x) {
        EXPECT_EQ(first->at(x, 99), firePal(x >= 25 && x < 75 ? 60 : 0));
    }
    // The refused width must leave the burning fire as it was, since the frames and the rewind
    // below belong to the first init.
    EXPECT_FALSE(initFire(flames, {.width = 40000}, 5));
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_TRUE(nextFire(flames));
    }
    EXPECT_THAT(nextFire(flames)->row(85), testing::Contains(testing::Gt(0x400000U)));
    EXPECT_EQ(*rewindFire(flames), *first);
}

TEST(NightSky, IsBlackButForWhatIsAskedAndCentresWhatDoesNotFit) {
    EXPECT_THAT(createNightSky({.starCount = 0, .lensCount = 0, .galaxyCount = 0}, 1)->pixels, Each(0U));
    // A galaxy or flare too big for the picture goes to its middle: (10, 10) of 20 x 20 and,
    // below, (4, 4) of 9 x 9.
    const rasterPtr galaxy = createNightSky({.width = 20, .height = 20, .starCount = 0, .lensCount = 0}, 1);
    EXPECT_GE(redOf(galaxy->at(10, 10)), 160);
    const rasterPtr flare = createNightSky({.width = 9, .height = 9, .starCount = 0, .galaxyCount = 0}, 1);
    EXPECT_EQ(flare->at(4, 4), 0xFFFFFFU);
}

TEST(NightSky, ReportsItsWorkAndStopsWhenAsked) {
    const nightSkyDef params = {.width = 300, .height = 600, .starCount = 40000, .lensCount = 3};
    std::vector<std::int64_t> reports;
    std::int64_t total = 0;
    const rasterPtr sky = createNightSky(params, 5, [&](std::int64_t done, std::int64_t of) {
        reports.push_back(done);
        total = of;
        return true;
    });
    EXPECT_EQ(*sky, *createNightSky(params, 5));
    // Stars, the pixels of each flare, and the degrees of one galaxy's arms.
    EXPECT_EQ(total, 40000 + 3 * 300 * 600 + 250);
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_EQ(reports.back(), total);
    // The first flare takes 300 * 600 = 180000 steps, from 40000 to 220000; a report inside that
    // span shows that progress is told during a flare too.
    EXPECT_TRUE(std::ranges::any_of(reports, [](std::int64_t done) {
        return done > 40000 && done < 40000 + 300 * 600;
    })) << "during the first flare";

    // The callback refuses at its fourth call; the generator then returns null and must not call
    // again.
    int calls = 0;
    EXPECT_FALSE(createNightSky(params, 5, [&](std::int64_t, std::int64_t) { return ++calls < 4; }));
    EXPECT_EQ(calls, 4);

    const rasterPtr whole = newRaster(50, 40);
    const rasterPtr banded = newRaster(50, 40);
    lensFlareRaster(*whole, 20, 15, 10, 100);
    // The first band lies above the picture and the last, 35 to 42, ends below its 40 rows, so
    // lensFlareRows has to clip and still match the single pass.
    for (int row = -7; row < 40; row += 7) {
        lensFlareRows(*banded, 20, 15, 10, 100, row, row + 7);
    }
    EXPECT_EQ(*banded, *whole);
}

TEST(Generators, TakeAnyValueInAnyOneParameter) {
    for (const int value : wildValues) {
        using night = nightSkyDef;
        for (const auto field :
             {&night::width, &night::height, &night::starCount, &night::lensCount, &night::lensSize}) {
            night params{.width = 9, .height = 9};
            params.*field = value;
            const rasterPtr sky = createNightSky(params, 1);
            // Null is accepted for INT_MAX alone; the other values must give a picture that has
            // pixels.
            EXPECT_TRUE(sky ? !sky->empty() : value == INT_MAX);
        }
        using burn = fireParamsDef;
        for (const auto field : {&burn::width, &burn::height, &burn::decay, &burn::smooth, &burn::moreFire,
                                 &burn::fireIncrement}) {
            burn params{.width = 16, .height = 8};
            params.*field = value;
            fireDef flames;
            EXPECT_TRUE(initFire(flames, params, 1) ? nextFire(flames) != nullptr : value == INT_MAX);
        }
        using blast = explodeParamsDef;
        for (const auto field :
             {&blast::particleCount, &blast::frameCount, &blast::size, &blast::blurPasses, &blast::density}) {
            blast params{.size = 30, .blurPasses = 0};
            params.*field = value;
            explodeDef explosion;
            // Explosions are not refused: wild values still give a picture, at least 30 wide at
            // first and at most 275 a frame later.
            EXPECT_GE(initExplode(explosion, params, 1)->width, 30);
            EXPECT_LE(nextExplode(explosion)->width, 275);
        }
    }
}

TEST(SplineEdit, SplitsAndJoinsSegments) {
    const std::vector<pointDef> start = {{3, 50}, {100, 50}, {100, 150}, {204, 150}};
    splineEditDef edit{.steps = 15, .points = start};
    // Neighbouring segments share an end, so n segments of 15 steps give 15n + 1 polygon points:
    // 16, 31 and 46.
    EXPECT_EQ(splineEditPolygon(edit).nbPoints(), 16);
    splineEditAdd(edit, {101, 100});
    EXPECT_EQ(splineEditPolygon(edit).nbPoints(), 31);
    // Index 3 is the new joint. Halfway along the curve its height is (50 + 3 * 50 + 3 * 150 +
    // 150) / 8 = 100.
    EXPECT_NEAR(edit.points[3].y, 100, 2);

    splineEditDef longer = edit;
    splineEditAdd(longer, {204, 150});
    EXPECT_EQ(splineEditPolygon(longer).nbPoints(), 46);
    EXPECT_EQ(longer.points[3], edit.points[3]);
    EXPECT_EQ(longer.points[6], start.back());

    // The two ends and a handle cannot be deleted, so both segments stay.
    for (const int fixedPoint : {0, 1, 6}) {
        splineEditDel(edit, edit.points[fixedPoint]);
    }
    ASSERT_EQ(edit.nbSegment(), 2);
    // Deleting the joint gives back exactly the four starting points.
    splineEditDel(edit, edit.points[3]);
    EXPECT_EQ(edit.points, start);
}

} // namespace
} // namespace vandrel
