/*
 * Renders small scenes with rayTracing and checks the pixels against values worked out by hand, a
 * picture made on one thread, the scan-line renderer, or a finder that tests the faces one by one.
 * The fixture owns the meshes, while the scene holds plain pointers to them; tests add meshes,
 * adjust the scene and render. The tracer finds its hits through the hitFinder interface, so a
 * test can pass in a finder of its own that is exhaustive, slow or failing. The tree tests skip
 * the picture and compare hits ray by ray, which shows differences that rounding to colours would
 * hide.
 */
#include "render3d/mesh/shading.h"
#include "render3d/raytrace/face_tree.h"
#include "render3d/raytrace/ray_tracer.h"
#include "render3d/scanline/frame.h"
#include "support/base/pictures.h"
#include "support/base/refused_threads.h"
#include "support/render3d/sample_meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <new>
#include <random>
#include <thread>
#include <utility>

namespace vandrel {
namespace {

// The reference that the trees are held to: it walks the objects and their faces in stored order,
// with nothing but the bounding spheres to save work.
class everyFaceFinder final : public hitFinder {
public:
    // Copies the list of pointers, not the meshes, so these must outlive the finder, and objects
    // added to the scene later are not seen.
    explicit everyFaceFinder(const rayTraceSceneDef& scene) : objects(scene.objects) {}

    [[nodiscard]] std::optional<rayHitDef> nearestHit(const rayDef& ray) const override {
        std::optional<rayHitDef> nearest;
        for (const obj3dDef* obj : objects) {
            // The same bounds test that the tracer's objects are subject to: a mesh whose sphere
            // is missed gives no hit, whatever its faces would say.
            if (!rayHitBounds(*obj, ray)) {
                continue;
            }
            for (const face3dDef& face : obj->faces) {
                const auto hit = rayHitFace(face, *obj, ray);
                // The strict comparison lets the earlier face win a tie, which decides the answer
                // where faces coincide. The trees must settle ties the same way.
                if (hit && (!nearest || hit->t < nearest->t)) {
                    nearest = hit;
                }
            }
        }
        return nearest;
    }

    // Looks for the nearest hit rather than stopping at the first one, since a hit beyond
    // `distance` proves nothing. A face at exactly `distance` does not block.
    [[nodiscard]] bool isBlocked(const rayDef& ray, float distance) const override {
        const auto hit = nearestHit(ray);
        return hit && hit->t < distance;
    }

private:
    std::vector<const obj3dDef*> objects;
};

/// Takes a millisecond over every ray, so that a render on any number of cores lasts long enough to be
/// stopped.
class slowFinder final : public hitFinder {
public:
    explicit slowFinder(const rayTraceSceneDef& scene) : plain(scene) {}

    [[nodiscard]] std::optional<rayHitDef> nearestHit(const rayDef& ray) const override {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return plain.nearestHit(ray);
    }

    [[nodiscard]] bool isBlocked(const rayDef& ray, float distance) const override {
        return plain.isBlocked(ray, distance);
    }

private:
    everyFaceFinder plain;
};

// Holds a camera 150 units up the z axis looking down at the origin, where sample meshes land
// unless they are placed elsewhere.
class RayTracer : public testing::Test {
protected:
    RayTracer() {
        scene.camera = {.position = {0, 0, 150}, .direction = {0, 0, -1}, .up = {0, 1, 0}};
        // An odd size has a true middle pixel, (5, 5), for tracedCentre to read.
        scene.output = newRaster(11, 11);
    }

    // Moves the mesh into place before the scene sees it. The returned reference and the scene's
    // pointer stay good as `meshes` grows, because the vector moves the owning pointers and not
    // the meshes.
    obj3dDef& add(obj3dPtr obj, const matrix3dDef& place = {}) {
        transformObject(*obj, place);
        scene.objects.push_back(obj.get());
        return *meshes.emplace_back(std::move(obj));
    }

    // Renders the whole scene anew on each call, so a test can change a material or a light
    // between two calls.
    rgbValue tracedCentre() {
        rayTracing(scene);
        return scene.output->at(scene.output->width / 2, scene.output->height / 2);
    }

    std::vector<obj3dPtr> meshes;
    rayTraceSceneDef scene;
};

TEST_F(RayTracer, LightsAndShadowsAFaceAsWorkedOutByHand) {
    obj3dDef& wall = add(sampleGrid(1));
    // The light stands behind the eye, straight over the wall, so it falls on the middle at a
    // right angle.
    scene.lights = {{.position = {{0, 0, 300}}}};
    EXPECT_NEAR(redOf(tracedCentre()), 250, 1);

    add(sampleCube(), translationMatrix({0, 0, 400}));
    EXPECT_NEAR(redOf(tracedCentre()), 250, 1) << "the cube is beyond the light";
    // Now the cube is between the light at 300 and the eye at 150: it shadows the wall without
    // hiding it. The red falls from 250 to 180, the part that needs no light.
    add(sampleCube(), translationMatrix({0, 0, 200}));
    EXPECT_NEAR(redOf(tracedCentre()), 180, 1);

    // Too bright a colour is scaled down as a whole, which keeps its hue: 510 comes down to 255,
    // and with it 255 to 127. The negative blue ends as 0.
    wall.faces[0].material = {.ambient = 255, .r = 510, .g = 255, .b = -9};
    EXPECT_EQ(tracedCentre(), 0xFF7F00U);
    // A mesh without a bounding sphere is not hit at all, so the black background shows.
    wall.bounds.clear();
    EXPECT_EQ(tracedCentre(), 0U);
}

TEST_F(RayTracer, SmoothFacesAreLitByTheirBlendedNormal) {
    obj3dDef& wall = add(sampleGrid(1));
    const int straight = wall.addNormal({0, 0, 1});
    // The middle of the wall lies halfway between corners 0 and 2, so the blend is (0.5, 0, 0.5).
    // Made unit length, it stands at 45 degrees to the light: 200 x 0.5 x 0.707 = 70.7, cut to 70.
    wall.faces[0].normalIndexes = {straight, straight, wall.addNormal({1, 0, 0}), straight};
    wall.faces[0].material = {.ambient = 0, .diffuse = 255};
    scene.lights = {{.position = {{0, 0, 300}}, .intensity = 0.5F, .r = 200, .g = 0, .b = 0}};
    EXPECT_EQ(tracedCentre(), packRgb(70, 0, 0));
}

TEST_F(RayTracer, ReflectionsAreScaledTwiceAndEnd) {
    materialDef& mirror = add(sampleGrid(1)).faces[0].material;
    // Turned by 180 degrees to face the first grid from z = 200, behind the eye, so it can be seen
    // in the mirror alone.
    materialDef& behindTheEye =
        add(sampleGrid(1), {.rows = axeRotate({0, 1, 0}, 180).rows, .t = {0, 0, 200}}).faces[0].material;
    // The strength 128 / 255 is applied twice: 255 x 0.502 x 0.502 = 64.25, cut to 64.
    mirror = {.ambient = 0, .specular = 128};
    behindTheEye = {.ambient = 255, .g = 0, .b = 0};
    EXPECT_EQ(tracedCentre(), packRgb(64, 0, 0));
    // With no reflection allowed, all that is left is the mirror's own ambient light, which is 0.
    scene.maxDepth = 0;
    EXPECT_EQ(tracedCentre(), 0U);

    // Two full mirrors now face each other and the depth limit is practically gone, so the render
    // has to end by some other means.
    mirror.specular = behindTheEye.specular = 255;
    scene.maxDepth = std::numeric_limits<int>::max();
    EXPECT_EQ(tracedCentre(), 0xFF0000U);
}

TEST_F(RayTracer, TexturesAreBlendedAndWrapped) {
    obj3dDef& wall = add(sampleGrid(1));
    applySampleTexture(wall);
    // The green shows whether the texture replaces the material's colour: it must be absent while
    // there is a texture and return once the texture is taken away.
    wall.faces[0].material = {.ambient = 255, .r = 0, .b = 0};
    // The texture is 16 wide, so all three values name the same column. The negative one, -1593,
    // leaves -9 under the language's own remainder and has to be brought back to 7.
    for (const int u : {7, 7 - 1600, 7 + 32}) {
        // The texture position runs from u to u + 1 across the wall, so the middle falls at u +
        // 0.5 and shows an even mix of two columns.
        wall.faces[0].texturePos = {{u, 0}, {u + 1, 0}, {u + 1, 0}, {u, 0}};
        EXPECT_EQ(tracedCentre(), 0x7F007FU) << u;
    }
    wall.textures[0] = nullptr;
    EXPECT_EQ(tracedCentre(), 0x00FF00U);
}

TEST_F(RayTracer, BackgroundImageIsStretchedAndBlackInMirrors) {
    scene.backgroundMode = backgroundKind::raster;
    scene.backgroundColor = 0x123456;
    EXPECT_EQ(tracedCentre(), 0x123456U) << "there is no image yet";

    scene.backgroundMode = backgroundKind::raster;
    // Two pixels stretched over 11 columns: the middle one falls halfway between them, and half of
    // 0xC8 (200) is 0x64 (100).
    scene.backgroundRaster = newRecord(rasterDef{2, 1, {0x000000, 0xC80000}});
    EXPECT_EQ(tracedCentre(), 0x640000U);

    // An image of the picture's own size must come through pixel for pixel, but for a rounding
    // step.
    scene.backgroundRaster = photoLike(11, 11);
    rayTracing(scene);
    for (int pixel = 0; pixel < 11 * 11; ++pixel) {
        EXPECT_NEAR(greenOf(scene.output->pixels[pixel]), greenOf(scene.backgroundRaster->pixels[pixel]), 1);
    }

    // The full mirror sends its ray back into the void. A background image, unlike a background
    // colour, is not seen there.
    add(sampleGrid(1)).faces[0].material = {.ambient = 0, .specular = 255};
    EXPECT_EQ(tracedCentre(), 0U);
}

TEST_F(RayTracer, AStopLeavesExactlyThePixelsSoFar) {
    scene.threads = 1;
    scene.backgroundColor = 0xFFFFFF;
    // First returns false at x = 4, y = 2. The callback runs after its pixel is stored, so that
    // pixel counts: two rows of 11 and 5 more.
    scene.perPixel = [](const rayTraceSceneDef& at) { return at.y < 2 || at.x < 4; };
    rayTracing(scene);
    trackedVector<rgbValue> expected(2 * 11 + 5, 0xFFFFFF);
    // Growing the list fills the rest with 0, the value of the pixels not reached.
    expected.resize(11 * 11);
    EXPECT_EQ(scene.output->pixels, expected);
}

TEST_F(RayTracer, EveryThreadCountGivesTheSamePicture) {
    obj3dDef& floor = add(sampleGrid(16), {.rows = axeRotate({1, 0, 0}, -70).rows, .t = {0, -20, 0}});
    // A mirroring floor makes the pixels depend on second rays as well, besides the shadows of two
    // lights.
    for (face3dDef& face : floor.faces) {
        face.material = {.ambient = 60, .specular = 140, .r = 90};
    }
    obj3dDef& cube = add(sampleCube(), {.rows = makeRotateMatrix(20, 30, 40).rows, .t = {-15, 0, 10}});
    applySampleTexture(cube);
    phongObj3d(add(sampleSphere(20'000, 12), translationMatrix({20, -5, 15})), 60);
    scene.lights = {{.position = {{-60, 90, 120}}}, {.position = {{80, 20, 90}}, .r = 40}};
    scene.backgroundMode = backgroundKind::raster;
    scene.backgroundRaster = photoLike(30, 20);
    scene.output = newRaster(96, 61);
    scene.threads = 1;
    rayTracing(scene);
    const rasterDef alone = *scene.output;

    for (const int threads : {2, 5, 0}) {
        // Blanked first, so that a row which no thread took shows as a difference instead of
        // keeping the last picture's pixels.
        std::ranges::fill(scene.output->pixels, 0);
        scene.threads = threads;
        rayTracing(scene);
        EXPECT_EQ(*scene.output, alone) << threads;
    }
    // The sphere's tree is built on threads too.
    for (const auto& [starts, name] : everyRefusal()) {
        // Thread starts are refused while this object lives, as the pattern `starts` says, and the
        // work must still be finished on the threads there are.
        const refusedThreads refusal(starts);
        std::ranges::fill(scene.output->pixels, 0);
        scene.threads = 4;
        rayTracing(scene);
        EXPECT_EQ(*scene.output, alone) << name;
        // Shows that threads were really asked for. Otherwise the picture would match without one
        // refusal having been met.
        EXPECT_GT(refusal.asked(), 4) << name;
    }
}

/// Fails as a full memory would, at one ray of the picture, and takes `pause` over every ray, as a scene
/// would.
class failingFinder final : public hitFinder {
public:
    explicit failingFinder(int failingRay, std::chrono::microseconds pause = {})
        : failingRay(failingRay), pause(pause) {}

    /// How many rays were traced, the failing one included.
    [[nodiscard]] int traced() const { return rays; }

    [[nodiscard]] std::optional<rayHitDef> nearestHit(const rayDef& /*ray*/) const override {
        std::this_thread::sleep_for(pause);
        // Rays are numbered from 0 in the order they arrive. The atomic step gives each number out
        // once, so exactly one thread throws, whichever it is.
        if (rays.fetch_add(1) == failingRay) {
            throw std::bad_alloc();
        }
        return std::nullopt;
    }

    [[nodiscard]] bool isBlocked(const rayDef& /*ray*/, float /*distance*/) const override { return false; }

private:
    int failingRay;
    std::chrono::microseconds pause;
    // Atomic because several threads trace through one finder at once, and mutable because
    // nearestHit is const.
    mutable std::atomic<int> rays = 0;
};

TEST_F(RayTracer, AFailureWhileTracingReachesTheCallerOnAnyThreads) {
    // Nothing is ever hit, so each pixel costs one ray and there are 640 of them. Ray 300 falls in
    // the middle of the picture.
    scene.output = newRaster(16, 40);
    for (const int threads : {1, 4}) {
        for (const auto& [starts, name] : everyRefusal()) {
            const refusedThreads refusal(starts);
            scene.threads = threads;
            EXPECT_THROW(rayTracing(scene, failingFinder(300)), std::bad_alloc) << threads << ", " << name;
        }
    }
    // The others stop too, within a pixel, rather than tracing the rest of the picture or of their rows.
    scene.output = newRaster(100, 100);
    for (const int threads : {1, 4, 16}) {
        scene.threads = threads;
        // The pause keeps the other threads from racing far ahead before the failure reaches them.
        const failingFinder early(200, std::chrono::milliseconds(1));
        EXPECT_THROW(rayTracing(scene, early), std::bad_alloc) << threads;
        // The limit is 500 rays, of which the failure uses 201. If 15 other threads each finished
        // a row of 100, the count would go well past it.
        EXPECT_LT(early.traced(), 100 * 100 / 20) << threads;
    }
}

TEST_F(RayTracer, OnSeveralThreadsTheCallerHearsOfWholeRowsAndStops) {
    // Short rows, so that some are whole at the first report.
    add(sampleGrid(1));
    scene.lights = {{.position = {{0, 0, 100}}}};
    // Not 0, so that a traced pixel of empty background can be told from one that was not reached.
    scene.backgroundColor = 0x102030;
    scene.output = newRaster(8, 120);
    scene.threads = 1;
    rayTracing(scene);
    const rasterDef whole = *scene.output;

    std::ranges::fill(scene.output->pixels, 0);
    int reports = 0;
    int wholeRows = 0;
    std::thread::id reporter;
    scene.perPixel = [&](const rayTraceSceneDef& at) {
        reporter = std::this_thread::get_id();
        // On several threads y is the number of rows that are complete from the top, not the row
        // of a single pixel.
        wholeRows = at.y;
        ++reports;
        // Stops at the first report. A second call would show up in the count of reports below.
        return false;
    };
    scene.threads = 4;
    rayTracing(scene, slowFinder(scene));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reporter, std::this_thread::get_id());
    EXPECT_LT(wholeRows, 120);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 8; ++x) {
            const rgbValue pixel = scene.output->at(x, y);
            // Rows above the reported count must be complete. Below it, threads may have been
            // caught midway, so a pixel is either right or still 0.
            ASSERT_TRUE(pixel == whole.at(x, y) || (y >= wholeRows && pixel == 0)) << x << ", " << y;
        }
    }
    EXPECT_EQ(scene.output->pixels.back(), 0U);
}

TEST_F(RayTracer, TheHierarchyChangesNoPixel) {
    // A fixed seed repeats the same scene on every run.
    std::mt19937 random(3);
    const auto within = [&](float reach) {
        return std::uniform_real_distribution<float>(-reach, reach)(random);
    };
    phongObj3d(add(sampleSphere(100, 15), translationMatrix({15, 10, 20})), 60);
    applySampleTexture(add(sampleCube(), {.rows = makeRotateMatrix(20, 30, 40).rows, .t = {-20, 0, 30}}));

    obj3dDef& doubled = add(sampleGrid(16), translationMatrix({0, 0, -20}));
    // A copy, since inserting a vector's own elements into itself would read them while they are
    // being moved. The doubled faces coincide, so every hit on them is a tie.
    const auto firstLayer = doubled.faces;
    doubled.faces.insert(doubled.faces.end(), firstLayer.begin(), firstLayer.end());
    // Lies in the same plane as the doubled grid, which brings ties between objects too.
    add(sampleGrid(9), translationMatrix({0, 0, -20}));

    obj3dDef& warped = add(sampleGrid(36), {.rows = axeRotate({1, 0, 0}, -60).rows, .t = {0, -25, 0}});
    for (point3dDef& vertex : warped.vertices) {
        vertex.local.y += within(6);
    }
    // Must come before the changes to D, since it would work the planes out again from the corners
    // and undo them.
    initObj3d(warped);
    for (face3dDef& face : warped.faces) {
        face.D += within(8);
    }
    // One face with an infinite plane and one with a NaN corner: the trees have to treat them just
    // as the exhaustive finder does.
    warped.faces[0].D = std::numeric_limits<float>::infinity();
    warped.faces[20].vertexIndexes.push_back(warped.addVertex({std::nanf(""), 0, 0}));

    for (const obj3dPtr& mesh : meshes) {
        for (face3dDef& face : mesh->faces) {
            face.material = {
                .ambient = 120, .specular = toInt(100 + within(100)), .r = toInt(128 + within(127))};
        }
    }
    scene.lights = {{.position = {{60, 80, 100}}}, {.position = {{-70, 10, 60}}, .g = 40}};
    scene.output = newRaster(48, 36);
    for (const vector3dDef eye : {vector3dDef{0, 0, 150}, {90, 70, 60}, {-5, 8, 14}, {900, 2000, 9000}}) {
        scene.camera = {eye, vectorNorm(-eye), upDirectionFor(vectorNorm(-eye))};
        // The focal length grows with the distance, so the scene keeps about the same size in the
        // picture even from over 9,000 units away.
        scene.focal = vectorLen(eye) / 90;
        rayTracing(scene);
        const rasterDef fast = *scene.output;
        rayTracing(scene, everyFaceFinder(scene));
        EXPECT_EQ(fast, *scene.output);
        // Guards against an empty comparison: under two thirds of the picture may be black.
        EXPECT_LT(std::ranges::count(fast.pixels, 0U), 48 * 36 * 2 / 3);
    }
}

TEST_F(RayTracer, TheTreesFindTheHitsOfTestingEveryFace) {
    std::mt19937 random(7);
    const auto within = [&](float reach) {
        return std::uniform_real_distribution<float>(-reach, reach)(random);
    };
    // More faces than a tree builds on one thread.
    add(sampleSphere(4400, 15), translationMatrix({10, 5, 10}));
    add(sampleCube(), {.rows = makeRotateMatrix(20, 30, 40).rows, .t = {-20, 0, 20}});
    obj3dDef& doubled = add(sampleGrid(8), translationMatrix({0, 0, -20}));
    const auto firstLayer = doubled.faces;
    doubled.faces.insert(doubled.faces.end(), firstLayer.begin(), firstLayer.end());
    add(sampleGrid(5), translationMatrix({0, 0, -20}));
    add(sampleGrid(1), {.rows = axeRotate({0, 1, 0}, 50).rows, .t = {25, 0, 0}});
    obj3dDef& warped = add(sampleGrid(12), {.rows = axeRotate({1, 0, 0}, -60).rows, .t = {0, -25, 0}});
    for (point3dDef& vertex : warped.vertices) {
        vertex.local.y += within(6);
    }
    initObj3d(warped);
    for (face3dDef& face : warped.faces) {
        face.D += within(8);
    }

    const vector3dDef eye = {5, 10, 150};
    // Made after the warping, though it would follow later changes to the meshes too, as it holds
    // pointers to them.
    const everyFaceFinder plain(scene);
    for (const int threads : {1, 4}) {
        const sceneTrees trees(scene.objects, eye, threads);
        int hits = 0;
        for (int ray = 0; ray < 3000; ++ray) {
            // Aimed downwards with a spread of 0.4, which is up to 60 units to each side at the
            // distance of the origin.
            rayDef probe = {eye, vectorNorm(vector3dDef{within(0.4F), within(0.4F), -1})};
            const auto first = plain.nearestHit(probe);
            if (first) {
                // On to a second ray from the surface, as shadows and reflections start.
                probe = {first->point, vectorNorm(vector3dDef{within(1), within(1), within(1)})};
            }
            const auto expected = plain.nearestHit(probe);
            const auto found = trees.nearestHit(probe);
            ASSERT_EQ(found.has_value(), expected.has_value()) << ray;
            // Up to 60 units, so that the limit falls before the nearest hit on some rays and
            // behind it on others.
            const float distance = std::abs(within(60));
            ASSERT_EQ(trees.isBlocked(probe, distance), plain.isBlocked(probe, distance)) << ray;
            if (!expected) {
                continue;
            }
            ++hits;
            // Compares the address of the face, so the copy of a doubled face does not pass for
            // the first.
            ASSERT_EQ(found->face, expected->face) << ray;
            ASSERT_EQ(found->object, expected->object) << ray;
            ASSERT_EQ(found->corner, expected->corner) << ray;
            // Compares bits, because == would take 0 and -0 for equal. The tree must reach the
            // same number and not just a close one.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(found->t), std::bit_cast<std::uint32_t>(expected->t))
                << ray;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(found->alpha),
                      std::bit_cast<std::uint32_t>(expected->alpha));
            ASSERT_EQ(std::bit_cast<std::uint32_t>(found->beta),
                      std::bit_cast<std::uint32_t>(expected->beta));
            ASSERT_EQ(found->point, expected->point) << ray;
        }
        // Makes sure that enough rays got as far as the comparisons above.
        EXPECT_GT(hits, 400) << threads;
    }
}

/// Points on the mesh where faces meet, each with the faces that meet there: every corner, and points along
/// every side and every diagonal that cuts a face into its fan.
std::vector<std::pair<vector3dDef, std::vector<int>>> meetingPoints(const obj3dDef& obj) {
    std::vector<std::pair<vector3dDef, std::vector<int>>> points;
    // Faces are matched by vertex index, not by position: a single vertex gives all the faces
    // around it, the two ends of a side give the faces on both sides, and a diagonal gives just
    // the face it crosses.
    const auto facesAround = [&](std::initializer_list<int> vertices) {
        std::vector<int> faces;
        for (int index = 0; index < obj.nbFace(); ++index) {
            const auto& corners = obj.faces[index].vertexIndexes;
            const auto isCorner = [&](int vertex) {
                return std::ranges::find(corners, vertex) != corners.end();
            };
            if (std::ranges::all_of(vertices, isCorner)) {
                faces.push_back(index);
            }
        }
        return faces;
    };
    for (int vertex = 0; vertex < obj.nbVertex(); ++vertex) {
        points.emplace_back(obj.vertices[vertex].local, facesAround({vertex}));
    }
    for (const face3dDef& face : obj.faces) {
        const auto& corners = face.vertexIndexes;
        for (int from = 0; from < face.nbPoints(); ++from) {
            // Takes each pair of corners once, 3 for a triangle and 6 for a quadrangle, so sides
            // and diagonals alike.
            for (int to = from + 1; to < face.nbPoints(); ++to) {
                const std::vector<int> faces = facesAround({corners[from], corners[to]});
                // Points at a quarter, a half and three quarters of the way. The ends are corners,
                // which are in the list already.
                for (int step = 1; step < 4; ++step) {
                    points.emplace_back(vectorLerp(obj.cornerPosition(face, from),
                                                   obj.cornerPosition(face, to),
                                                   static_cast<float>(step) / 4),
                                        faces);
                }
            }
        }
    }
    return points;
}

// A ray through a corner or along a side of a closed mesh must not slip between the faces that meet there.
TEST_F(RayTracer, RaysWhereFacesMeetHitAClosedMesh) {
    // More faces than a tree builds on one thread.
    add(sampleSphere(4400), {.rows = makeRotateMatrix(10, 20, 30).rows});
    add(sampleSphere(300, 15), translationMatrix({0, 0, 70}));
    add(sampleCube(30), {.rows = makeRotateMatrix(40, 50, 60).rows, .t = {0, 60, 0}});
    add(sampleCube(30), translationMatrix({0, -60, 0}));
    std::vector<std::vector<std::pair<vector3dDef, std::vector<int>>>> targets;
    for (const obj3dPtr& mesh : meshes) {
        // Worked out once for all the eyes, since each point means a search through every face of
        // its mesh.
        targets.push_back(meetingPoints(*mesh));
    }
    // The last eye looks straight down z at the untilted cube, so the ray to the middle of its
    // near face has two components of zero.
    for (const vector3dDef eye : {vector3dDef{0, 0, 150}, {37, 91, 133}, {-300, 20, 5}, {0, -60, 400}}) {
        const sceneTrees trees(scene.objects, eye, 2);
        int rays = 0;
        int missed = 0;
        for (int index = 0; index < countOf(meshes); ++index) {
            const obj3dDef& mesh = *meshes[index];
            for (const auto& [target, faces] : targets[index]) {
                const rayDef ray = {eye, vectorNorm(target - eye)};
                // Where a face meeting there is seen edge-on or from behind, the ray may pass the outline.
                const auto isSeen = [&](int face) {
                    return vectorDot(mesh.faces[face].normal.local, ray.direction) < -0.05F;
                };
                // The limit of -0.05 asks for every face here to be turned to the eye by about 3
                // degrees or more.
                if (!std::ranges::all_of(faces, isSeen)) {
                    continue;
                }
                ++rays;
                // One unit past the target, so the ray counts as blocked whether the target's own
                // face takes it or something nearer does.
                const float beyond = vectorLen(target - eye) + 1;
                // One of the faces that meet there takes the ray, which testing every face would find too.
                const auto takesRay = [&](int face) {
                    return rayHitFace(mesh.faces[face], mesh, ray).has_value();
                };
                // Adds up to 3 for a ray: one if no face there takes it, one if the trees find no
                // hit, and one if they see nothing in the way.
                missed += !std::ranges::any_of(faces, takesRay) + !trees.nearestHit(ray) +
                          !trees.isBlocked(ray, beyond);
            }
        }
        EXPECT_GT(rays, 2000) << eye.x;
        EXPECT_EQ(missed, 0) << eye.x;
    }
}

TEST_F(RayTracer, AClosedMeshShowsNoBackgroundInsideItsOutline) {
    struct caseDef {
        obj3dPtr obj;
        vector3dDef eye; ///< From the centre.
        float inside;    ///< Any ray that passes nearer the centre hits the mesh.
        vector3dDef centre;
    };
    // Far out, the stored planes of some faces of the ball round to nothing, though the faces have area.
    constexpr vector3dDef farOut = {1e7F, 1e7F, 1e7F};
    // At 1e7 neighbouring floats are 1 apart, so the corners of a ball of 12 land on whole units
    // and its outline is rough. The 9 leaves room for that.
    caseDef cases[] = {{sampleCube(40), {80, 80, 80}, 20},
                       {sampleSphere(20'000), {150, 0, 0}, 49},
                       {sampleSphere(576, 12), {36, 0, 0}, 9, farOut},
                       {sampleSphere(576, 12), {0, -20, 30}, 9, farOut},
                       {sampleSphere(576, 12), {-17, 20, -22}, 9, farOut}};
    for (caseDef& shown : cases) {
        transformObject(*shown.obj, translationMatrix(shown.centre));
        scene.objects = {shown.obj.get()};
        scene.camera = {shown.centre + shown.eye, vectorNorm(-shown.eye),
                        upDirectionFor(vectorNorm(-shown.eye))};
        scene.focal = 1;
        scene.backgroundColor = 0x123456;
        scene.output = newRaster(200, 200);
        scene.threads = 1;
        rayTracing(scene);
        const rasterDef alone = *scene.output;
        int holes = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const vector3dDef right = vectorCross(scene.camera.up, scene.camera.direction);
                // Rebuilds the tracer's ray for the pixel: with a focal length of 1, a pixel is
                // 1/200 of the forward distance, and (100, 100) looks straight ahead.
                const vector3dDef direction =
                    vectorNorm(scene.camera.direction + static_cast<float>(x - 100) / 200 * right +
                               static_cast<float>(100 - y) / 200 * scene.camera.up);
                // Taking away the part of the eye's offset that lies along the ray leaves its
                // distance from the centre. From 150 away, pixel (150, 100) passes at about 36,
                // well inside 49.
                const float passing = vectorLen(shown.eye - vectorDot(shown.eye, direction) * direction);
                holes += passing < shown.inside && alone.at(x, y) == 0x123456U;
            }
        }
        EXPECT_EQ(holes, 0) << shown.eye.y << " from " << shown.centre.x;

        // Renders again with another thread setting, since a hole could also come from how the
        // work is shared out.
        scene.threads = 0;
        rayTracing(scene);
        EXPECT_EQ(*scene.output, alone) << shown.eye.y << " from " << shown.centre.x;
    }
}

// Far out, the planes of a small face are taken from its own corners, and a face whose stored normal is
// nothing, as a file may hold it, is lit by the normal of the triangle hit: with the light at the eye, the
// ball is lit there as it is at the origin.
TEST_F(RayTracer, AFaceFarOutIsLitAsAtTheOrigin) {
    const vector3dDef eye = {36, 0, 0};
    // Counts the ball's pixels that the light leaves unchanged. It renders once with ambient light
    // alone and once with a light at the eye, then compares the two.
    const auto unlitPixels = [&](vector3dDef centre, bool storedWithoutNormals) {
        const obj3dPtr ball = sampleSphere(576, 12);
        transformObject(*ball, translationMatrix(centre));
        for (face3dDef& face : ball->faces) {
            EXPECT_NEAR(vectorLen(face.normal.local), 1, 1e-6F);
            // Cleared after the transform, which would otherwise have the chance to fill the
            // normals in again.
            face.normal.local = storedWithoutNormals ? vector3dDef{} : face.normal.local;
        }
        scene.objects = {ball.get()};
        scene.camera = {centre + eye, vectorNorm(-eye), upDirectionFor(vectorNorm(-eye))};
        scene.focal = 1;
        scene.backgroundColor = 0x123456;
        scene.output = newRaster(200, 200);
        // The lights of the call before are still in the scene and would spoil the ambient
        // picture.
        scene.lights = {};
        rayTracing(scene);
        const rasterDef ambientOnly = *scene.output;
        scene.lights = {{.position = {.local = centre + eye}}};
        rayTracing(scene);
        int shown = 0;
        int unlit = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const bool isBall = ambientOnly.at(x, y) != 0x123456U;
                shown += isBall;
                unlit += isBall && scene.output->at(x, y) == ambientOnly.at(x, y);
            }
        }
        // From 36 away a ball of 12 covers a disc about 70 pixels in radius, some 15,700 pixels,
        // so the count is not taken from a near-empty picture.
        EXPECT_GT(shown, 10'000) << centre.x;
        return unlit;
    };
    const int atOrigin = unlitPixels({}, false);
    // A few pixels may stay unchanged even here, as the light adds next to nothing where it grazes
    // the outline.
    EXPECT_LT(atOrigin, 50);
    for (const bool storedWithoutNormals : {false, true}) {
        EXPECT_LE(unlitPixels({1e7F, 1e7F, 1e7F}, storedWithoutNormals), atOrigin + 10)
            << storedWithoutNormals;
        EXPECT_LE(unlitPixels({}, storedWithoutNormals), atOrigin + 10) << storedWithoutNormals;
    }
}

// The margin that the trees are padded by grows with how far the scene reaches from the origin, on either
// side of it.
TEST_F(RayTracer, ATreeReachesAsFarAsItsFurthestCoordinate) {
    // For the second ball the furthest coordinate is the smallest z, about -415, while its largest
    // z is about -385: looking at the upper ends alone would fall short.
    for (const vector3dDef centre : {vector3dDef{}, vector3dDef{-300, -300, -400}, vector3dDef{0, 500, 0}}) {
        obj3dDef& ball = add(sampleSphere(2000, 15), translationMatrix(centre));
        const extent3dDef extent = obj3dExtent(ball);
        const float furthest =
            std::max({std::abs(extent.min.x), std::abs(extent.min.y), std::abs(extent.min.z),
                      std::abs(extent.max.x), std::abs(extent.max.y), std::abs(extent.max.z)});
        EXPECT_NEAR(faceTree(ball, 1).reach(), furthest, furthest * 1e-4F) << centre.x;
    }
}

TEST_F(RayTracer, TheOutlineAgreesWithTheScanLinePicture) {
    obj3dDef& cube = add(sampleCube(25), {.rows = makeRotateMatrix(10, 20, 30).rows, .t = {20, 10, 0}});
    scene.output = newRaster(160, 120);
    // With 120 rows this makes a pixel 1/256 of the forward distance, the scale at which the two
    // pictures can be laid over each other.
    scene.focal = 256.0F / 120;
    rayTracing(scene);

    const canvasPtr canvas = newCanvas(160, 120, colors::none);
    // The lib3d calls pass no scene between them and work on shared state: first the canvas, then
    // the view, then the object, and drawing last.
    lib3dInit(canvas.get());
    lib3dSetWorldToView(lookAlong(scene.camera.position, scene.camera.direction));
    lib3dAddObject(&cube);
    lib3dProcessFlat();

    int inBoth = 0;
    int inOne = 0;
    for (int pixel = 0; pixel < canvas->size(); ++pixel) {
        // Compares coverage and not colour, so the two renderers may shade the cube differently.
        const bool traced = scene.output->pixels[pixel] != 0;
        const bool scanned = canvas->pixels[pixel] != colors::none;
        inBoth += traced && scanned;
        inOne += traced != scanned;
    }
    // Without this, two empty pictures would agree perfectly.
    EXPECT_GT(inBoth, 2000);
    EXPECT_LT(inOne, 200) << "less than one pixel along the outline";
}

} // namespace
} // namespace vandrel
