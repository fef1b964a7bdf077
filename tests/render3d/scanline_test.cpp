/*
 * Draws small meshes with lib3d and compares pixels, shades and mesh counts with expected figures,
 * or two pictures with each other. Before each test the fixture starts lib3d, puts the eye at z =
 * 150 looking towards -z and adds a light at the same spot. `draw` then lends lib3d a fresh
 * canvas, adds the objects, runs one process function and returns the picture. Fog, lights, scale
 * and mipmap settings live in lib3d, so a change holds for the later draws of the same test.
 */
#include "render3d/mesh/shading.h"
#include "render3d/scanline/clip.h"
#include "render3d/scanline/frame.h"
#include "render3d/scanline/projection.h"
#include "render3d/scanline/timing.h"
#include "render3d/scene/camera.h"
#include "render3d/texture/midmap.h"
#include "support/base/scratch_dir.h"
#include "support/render3d/sample_meshes.h"

#include <gmock/gmock.h>

#include <numbers>
#include <random>

namespace vandrel {
namespace {

constexpr colorIndex backdrop = cubeColor(1, 2, 3);

materialDef glowing(colorIndex color) {
    return {.ambient = 255, .diffuse = 0, .color = color};
}

/// Facing +z. From the start camera a side of 75 covers 128 pixels.
obj3dPtr square(float side = 75, vector3dDef centre = {}, colorIndex color = colors::green) {
    const float h = side / 2;
    obj3dPtr obj = meshOf({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}}, {{0, 1, 2, 3}});
    transformObject(*obj, translationMatrix(centre));
    obj->faces[0].material = glowing(color);
    return obj;
}

obj3dPtr texturedSquare(drawMode mode, const rasterDef& picture = sampleTexture()) {
    obj3dPtr obj = square();
    applySampleTexture(*obj, picture);
    obj->faces[0].drawFunc = mode;
    return obj;
}

int countOfColor(const canvasDef& canvas, colorIndex color) {
    return static_cast<int>(std::ranges::count(canvas.pixels, color));
}

class ScanLine : public testing::Test {
protected:
    ScanLine() {
        lib3dInit();
        lib3dSetWorldToView(lookAlong({0, 0, 150}, {0, 0, -1}));
        lib3dAddLight({.position = {{0, 0, 150}}});
    }

    canvasDef draw(const std::vector<obj3dDef*>& objects,
                   const std::function<int()>& process = lib3dProcess) {
        canvasDef canvas = *newCanvas(width, height, backdrop);
        lib3dSetCanvas(&canvas);
        for (obj3dDef* obj : objects) {
            lib3dAddObject(obj);
        }
        meshesDrawn = process();
        // The canvas is a local of this call, so lib3d must let go of its address before the
        // function returns.
        lib3dSetCanvas(nullptr);
        return canvas;
    }

    canvasDef draw(const obj3dPtr& obj) { return draw({obj.get()}); }

    int width = 200;
    int height = 200;
    int meshesDrawn = 0;
};

TEST_F(ScanLine, ShowsTheFrontOfASquareWithXToTheLeft) {
    const canvasDef front = draw(square());
    EXPECT_EQ(meshesDrawn, 1);
    // One unit is 256 / 150 pixels at this distance, so 75 units make 128. Around the centre at
    // 100 they run from 36 to 164 with both ends drawn, hence 129 a side.
    EXPECT_EQ(countOfColor(front, colors::green), 129 * 129);
    EXPECT_EQ(front.at(36, 36), colors::green);
    EXPECT_EQ(front.at(164, 164), colors::green);
    // 30 units are 51.2 pixels, which puts the centre at 48.8 on both axes: +x goes left and +y
    // goes up.
    EXPECT_EQ(draw(square(10, {30, 30, 0})).at(49, 49), colors::green);

    lib3dSetWorldToView(lookAlong({0, 0, -150}, {0, 0, 1}));
    EXPECT_EQ(countOfColor(draw(square()), backdrop), width * height);
    EXPECT_EQ(meshesDrawn, 0);
}

TEST_F(ScanLine, ShadesByLightAndFog) {
    const obj3dPtr obj = square();
    face3dDef& face = obj->faces[0];
    face.material = {.ambient = 100, .diffuse = 70};
    const canvasDef lit = draw(obj);
    EXPECT_EQ(face.shade, 170);
    // Fade levels run from 0 for the full colour to 50 for black, so a shade of 170 gives 50 - 170
    // * 50 / 255 = 17 in whole numbers. The four cells are read row by row from an even pixel.
    EXPECT_EQ((ditherPatternDef{lit.at(80, 80), lit.at(81, 80), lit.at(80, 81), lit.at(81, 81)}),
              getDitherFade(colors::white, 17));

    // The square is 150 away, halfway through this fog, so half of 170 is left.
    lib3dSetFog(100, 200);
    draw(obj);
    EXPECT_EQ(face.shade, 85);
    lib3dSetFog(140, 140);
    EXPECT_EQ(draw(obj).at(100, 100), colors::black);

    lib3dSetFog(1024, 1024);
    lib3dRemoveLights();
    draw(obj);
    EXPECT_EQ(face.shade, 100);
}

TEST_F(ScanLine, GouraudFadesFromCornerToCorner) {
    const obj3dPtr obj = square();
    const int dark = obj->addNormal({1, 0, 0});
    const int bright = obj->addNormal({0, 0, 1});
    obj->faces[0].material = {.ambient = 0, .diffuse = 255};
    obj->faces[0].drawFunc = drawMode::phong;
    EXPECT_EQ(countOfColor(draw(obj), colors::white), 129 * 129) << "flat without normals";

    // Corners 0 and 3 have x = -37.5 and appear on the right, so the picture fades from bright at
    // 36 to dark at 164.
    obj->faces[0].normalIndexes = {dark, bright, bright, dark};
    const canvasDef picture = draw(obj);
    for (int x = 36; x <= 164; ++x) {
        // At x = 100 the level is 64 * 50 / 128 = 25. Row 101 is odd and takes the second half of
        // the pattern, from index 2.
        EXPECT_EQ(picture.at(x, 101), getDitherFade(colors::white, (x - 36) * 50 / 128)[2 + x % 2]) << x;
    }
}

TEST_F(ScanLine, DrawsPointsOutlinesAndBorders) {
    EXPECT_EQ(countOfColor(draw(texturedSquare(drawMode::point)), colors::green), 4);
    EXPECT_EQ(countOfColor(draw(texturedSquare(drawMode::edge)), colors::green), 4 * 128);

    const obj3dPtr obj = texturedSquare(drawMode::texture);
    EXPECT_EQ(draw({obj.get()}, lib3dProcessFlat), draw(square()));
    lib3dSetIsoScale(2);
    const canvasDef iso = draw({obj.get()}, [] { return lib3dProcessBorder(colors::yellow, true); });
    // At two pixels a unit the square is 151 pixels a side. The border takes the outermost ring, 4
    // * 150, and leaves 149 * 149 inside.
    EXPECT_EQ(countOfColor(iso, colors::yellow), 4 * 150);
    EXPECT_EQ(countOfColor(iso, colors::green), 149 * 149);
}

TEST_F(ScanLine, TextureModesTreatTheirTexelsEachInTheirWay) {
    const canvasDef plain = draw(texturedSquare(drawMode::texture));
    EXPECT_EQ(plain.at(150, 150), colors::red);
    EXPECT_EQ(plain.at(50, 150), colors::blue);
    EXPECT_EQ(draw(texturedSquare(drawMode::texturePhong)), plain);

    const canvasDef holed = draw(texturedSquare(drawMode::transparentTexture, sampleTexture(0x00FF00)));
    EXPECT_EQ(holed.at(150, 150), backdrop);
    EXPECT_EQ(holed.at(50, 150), colors::blue);

    const obj3dPtr faded = texturedSquare(drawMode::textureFlat, sampleTexture(transparentRgb));
    faded->faces[0].material.ambient = 128;
    const canvasDef dim = draw(faded);
    // An ambient of 128 gives level 50 - 25 = 25. Row 151 comes first, so the pattern's rows lie
    // the other way round than on a flat face.
    EXPECT_EQ((ditherPatternDef{dim.at(50, 151), dim.at(51, 151), dim.at(50, 150), dim.at(51, 150)}),
              getDitherFade(colors::blue, 25));
    EXPECT_EQ(dim.at(150, 150), colors::none);

    // Both parts of 112 are 7, while 7 has 0 for the first part, so the texels differ in one part
    // only. The first keeps the full green, the second darkens to level 43.
    constexpr colorIndex untilted = 7 * 15 + 7;
    constexpr colorIndex steep = 7;
    const obj3dPtr bumpy =
        texturedSquare(drawMode::bump, sampleTexture(colorToRgb(untilted), colorToRgb(steep)));
    bumpy->faces[0].material = {.ambient = 0, .diffuse = 255, .color = colors::green};
    EXPECT_EQ(draw(bumpy).at(150, 150), colors::green);
    EXPECT_EQ(draw(bumpy).at(50, 150), getDitherFade(colors::green, 43)[0]);

    bumpy->textures[0] = nullptr;
    EXPECT_EQ(draw(bumpy), draw(square()));
}

TEST_F(ScanLine, TexturesRepeatHoweverFarOut) {
    const obj3dPtr obj = texturedSquare(drawMode::texture);
    const auto spannedFrom = [&](int u) {
        obj->faces[0].texturePos = {{u, 0}, {u + 79, 0}, {u + 79, 15}, {u, 15}};
        return draw(obj);
    };
    const canvasDef picture = spannedFrom(0);
    int redRuns = 0;
    for (int x = 1; x < width; ++x) {
        redRuns += picture.at(x, 150) == colors::red && picture.at(x - 1, 150) != colors::red;
    }
    EXPECT_EQ(redRuns, 5);
    // The span of 80 texels holds five copies of a texture that repeats after 16. As -1600000 is a
    // whole multiple of 16, the far start falls on the same texel column as 0.
    EXPECT_EQ(spannedFrom(-1600000), picture);
}

TEST_F(ScanLine, MipLevelFollowsTheAreaRatio) {
    const obj3dPtr obj = texturedSquare(drawMode::texture);
    const auto numbered = newMidmap(*newRaster(32, 32));
    for (int level = 0; level < numbered->nbLevel(); ++level) {
        std::ranges::fill(numbered->levels[level].pixels, level);
    }
    obj->textures[0] = numbered;
    const auto levelFor = [&](int side) {
        obj->faces[0].texturePos = {{0, 0}, {side, 0}, {side, side}, {0, side}};
        return draw(obj).at(100, 100);
    };
    EXPECT_EQ(levelFor(512), 0);
    lib3d.mipmap = true;
    // The square covers about 128 * 128 pixels. A side of 128 gives one texel a pixel and level 0,
    // 130 gives 1.03 and already moves to level 1, and 512 gives 16 and level 2. A face without
    // texture area takes level 0.
    for (const auto& [side, level] : {std::pair{0, 0}, {128, 0}, {130, 1}, {512, 2}, {50000, 3}}) {
        EXPECT_EQ(levelFor(side), level) << side;
    }
}

TEST_F(ScanLine, NearPlaneCutsWhereTheEdgeMeetsIt) {
    const canvasPtr canvas = newCanvas(2000, 2000);
    lib3dSetCanvas(canvas.get());
    for (const bool iso : {false, true}) {
        const obj3dPtr obj = meshOf({{2, 0, -3}, {0, 0, 5}, {0, 2, 5}}, {{0, 1, 2}});
        obj->faces[0].texturePos = {{100, 0}, {0, 0}, {0, 40}};
        lib3d.iso = iso;
        object3dToView(*obj, {});
        (iso ? projectIsoObject3d : projectObject3d)(*obj, {}, 1);

        // The plane lies at z = 1, halfway along both edges between z = -3 and 5. The edge from
        // corner 2 to corner 0 is cut at (1, 1, 1) with texel (50, 20), and the polygon starts
        // there. Two cuts and two kept corners make four.
        const clippedPolygon polygon = clip3dFaceTexture(obj->faces[0], *obj);
        ASSERT_EQ(polygon.size(), 4U);
        const float pixelsPerUnit = iso ? 5 : 256;
        EXPECT_NEAR(polygon[0].x, 1000 + pixelsPerUnit, 0.01);
        EXPECT_NEAR(polygon[0].y, 1000 - pixelsPerUnit, 0.01);
        EXPECT_EQ(polygon[0].attributes, (std::array{50.0F, 20.0F}));
    }
}

TEST_F(ScanLine, CullsOnlyWhatIsOutOfView) {
    const obj3dPtr aside = square(10, {500, 0, 0});
    const obj3dPtr behind = square(10, {0, 0, 300});
    const obj3dPtr tooFar = square(10, {0, 0, -2000});
    const obj3dPtr unbounded = square(10);
    // The floor runs from 150 units ahead of the eye to far behind it, so it must be cut and not
    // dropped. Row 199 shows it about 23 units ahead, as 9 * 256 / 99 is 23.
    const obj3dPtr floor = meshOf({{-90, -9, 0}, {-90, -9, 900}, {90, -9, 900}, {90, -9, 0}}, {{0, 1, 2, 3}});
    unbounded->bounds.clear();
    const canvasDef picture =
        draw({aside.get(), behind.get(), tooFar.get(), nullptr, unbounded.get(), floor.get()});
    EXPECT_EQ(meshesDrawn, 2);
    EXPECT_EQ(picture.at(100, 100), colors::green);
    EXPECT_NE(picture.at(100, 199), backdrop);
}

TEST_F(ScanLine, NearerFacesAndThenEarlierOnesEndOnTop) {
    std::vector<obj3dPtr> layers;
    std::vector<obj3dDef*> objects;
    for (int layer = 0; layer < 100; ++layer) {
        // Layers 3, 10, 17 and so on are nearest at z = 1, the others lie between 0 and -4. Among
        // equals the earliest wins, so colour 3, the layer's own number, is seen.
        const float height = layer % 7 == 3 ? 1 : -static_cast<float>(layer % 5);
        objects.push_back(layers.emplace_back(square(75, {0, 0, height}, layer)).get());
    }
    EXPECT_EQ(draw(objects).at(100, 100), 3);
}

TEST_F(ScanLine, AGridSeenFaceOnNeedsNoDeepRecursion) {
    EXPECT_EQ(countOfColor(draw(sampleGrid(400 * 400)), backdrop), width * height - 172 * 172);
    EXPECT_EQ(countDrawFace3d(), 400 * 400);
}

/// Every draw mode with senseless materials and texels, a face of 2000 corners, and one without any.
obj3dPtr wildMesh(std::mt19937& random) {
    // Shifting by 0 to 31 bits mixes huge values with small ones and keeps the sign, so negative
    // numbers come up too.
    const auto anyInt = [&] { return static_cast<int>(random()) >> random() % 32; };
    obj3dPtr obj = sampleSphere(60);
    phongObj3d(*obj, 80);
    face3dDef& disc = obj->faces.emplace_back();
    for (int corner = 0; corner < 2000; ++corner) {
        const float angle = static_cast<float>(corner) * std::numbers::pi_v<float> / 1000;
        disc.vertexIndexes.push_back(obj->addVertex({70 * std::cos(angle), 70 * std::sin(angle), 0}));
    }
    // Adding a face may move the others in memory, so `disc` must not be used from here on.
    obj->faces.emplace_back();
    initObj3d(*obj);
    applySampleTexture(*obj, sampleTexture(transparentRgb, 0xFFFFFF, 11));
    for (face3dDef& face : obj->faces) {
        face.drawFunc = static_cast<drawMode>(random() % drawModeCount);
        face.material = {.ambient = anyInt(), .diffuse = anyInt(), .color = anyInt()};
        face.textureNumber = random() % 8 == 0 ? anyInt() : 0;
        std::ranges::generate(face.texturePos, [&] { return texelDef{anyInt(), anyInt()}; });
    }
    return obj;
}

TEST_F(ScanLine, WildScenesLookTheSameWithAndWithoutCulling) {
    std::mt19937 random(1);
    const auto within = [&](float reach) {
        std::uniform_real_distribution<float> any(-reach, reach);
        return vector3dDef{any(random), any(random), any(random)};
    };
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 2}, {1, 50}, {64, 48}, {33, 701}, {300, 20}, {101, 99}};
    int shown = 0;
    constexpr int rounds = 350;
    for (int round = 0; round < rounds; ++round) {
        // Round 1 tries a very large canvas, the others take the seven sizes in turn. As 7, 2 and
        // 3 share no factor, every size meets both mipmap settings and both process functions.
        std::tie(width, height) = round == 1 ? std::pair(4096, 4096) : sizes[round % std::size(sizes)];
        const vector3dDef eye = within(150);
        lib3dSetWorldToView(lookAlong(eye, vectorNorm(within(150) - eye)));
        lib3d.mipmap = round % 2 == 0;
        const auto process = [&] {
            return round % 3 == 0 ? lib3dProcessBorder(colors::red, true) : lib3dProcess();
        };

        const obj3dPtr obj = wildMesh(random);
        const canvasDef culled = draw({obj.get()}, process);
        shown += meshesDrawn;
        // A sphere this large reaches into any view, so the mesh is not culled in the second draw.
        // A mesh wrongly dropped in the first would show as a difference.
        obj->bounds.push_back({.radius = 1e6F});
        ASSERT_TRUE(culled == draw({obj.get()}, process)) << round;
    }
    // From 88 to 261 of the 350 rounds must draw the mesh, or one of the two cases was hardly
    // tried.
    EXPECT_GT(shown, rounds / 4);
    EXPECT_LT(shown, rounds * 3 / 4);
}

TEST_F(ScanLine, TimingReportsAreAppended) {
    const scratchDir folder;
    for (const char* title : {"first", "second"}) {
        time3dInit();
        draw(sampleGrid(9));
        write3dTime(title);
    }
    // `MatchesRegex` has to match the whole text, so two blocks show that the second report
    // follows the first and counts 9 polygons again, not 18.
    const std::string block = "time3d :  date: .{24}\n\n  (first|second)\n  Nb. Polygons : 9\n"
                              "(  [A-Za-z ]+ time : [0-9]+\n){9}\n\n";
    EXPECT_THAT(fileContents("3dtime.txt"), testing::MatchesRegex(block + block));
}

} // namespace
} // namespace vandrel
