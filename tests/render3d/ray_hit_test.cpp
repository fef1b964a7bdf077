#include "render3d/raytrace/ray_hit.h"
#include "render3d/raytrace/ray_tracer.h"
#include "render3d/scene/camera.h"
#include "support/render3d/sample_meshes.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

// A triangle across each ray, 10 units out, in which the ray passes through the point of weights 0.2, 0.3 and
// 0.5: seen from its front it is hit there, seen from behind not at all, whichever axis the ray follows most
// and in either sense.
TEST(RayHit, ATriangleIsHitFromItsFrontAlongEveryAxis) {
    const vector3dDef directions[] = {{1, 0, 0},  {-1, 0, 0},  {0, 1, 0},    {0, -1, 0},
                                      {0, 0, 1},  {0, 0, -1},  {1, 2, 3},    {-3, 1, -2},
                                      {2, -3, 1}, {-1, -1, 1}, {1, 1, 1.01F}};
    for (const vector3dDef towards : directions) {
        const vector3dDef direction = vectorNorm(towards);
        const vector3dDef across = vectorNorm(vectorCross(
            direction, std::abs(direction.x) < 0.9F ? vector3dDef{1, 0, 0} : vector3dDef{0, 1, 0}));
        const vector3dDef other = vectorCross(direction, across);
        const vector3dDef centre = 10 * direction;
        // 0.2 first + 0.3 second + 0.5 third = centre.
        const vector3dDef first = centre - 6 * across - 10 * other;
        const vector3dDef second = centre + 4 * across;
        const vector3dDef third = centre + 4 * other;
        const bool isFront = vectorDot(vectorCross(second - first, third - first), direction) < 0;
        const obj3dPtr facing =
            meshOf({first, second, third}, {isFront ? cornerArray<int>{0, 1, 2} : cornerArray<int>{0, 2, 1}});
        const obj3dPtr away =
            meshOf({first, second, third}, {isFront ? cornerArray<int>{0, 2, 1} : cornerArray<int>{0, 1, 2}});
        const rayDef ray = {{}, direction};

        const auto hit = rayHitFace(facing->faces[0], *facing, ray);
        ASSERT_TRUE(hit) << towards.x << ", " << towards.y << ", " << towards.z;
        EXPECT_NEAR(hit->t, 10, 1e-5F);
        EXPECT_NEAR(vectorLen(hit->point - centre), 0, 1e-5F);
        EXPECT_EQ(hit->corner, 1);
        EXPECT_NEAR(hit->alpha, isFront ? 0.3F : 0.5F, 1e-6F);
        EXPECT_NEAR(hit->beta, isFront ? 0.5F : 0.3F, 1e-6F);
        EXPECT_FALSE(rayHitFace(away->faces[0], *away, ray)) << towards.x << ", " << towards.y;
        EXPECT_FALSE(rayHitFace(facing->faces[0], *facing, {2 * centre, direction})) << "behind the origin";
    }
}

// A quadrangle that is not flat is hit on the triangle of its fan that the ray passes through, where that
// triangle lies, and not in a plane of the whole face.
TEST(RayHit, AFaceThatIsNotFlatIsHitOnTheTrianglesOfItsFan) {
    // The fan's triangles lie in z = 0.4 y (corners 0, 1, 2) and z = 0.4 x (corners 0, 2, 3).
    const obj3dPtr warped = meshOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 4}, {0, 10, 0}}, {{0, 1, 2, 3}});
    struct caseDef {
        float x;
        float y;
        int corner;
        float z;
    };
    const caseDef cases[] = {{7, 2, 1, 0.8F},    {9, 8, 1, 3.2F}, {2, 7, 2, 0.8F},
                             {1, 9.5F, 2, 0.4F}, {5, 5, 1, 2},    {10, 10, 1, 4}};
    for (const caseDef& aimed : cases) {
        const auto hit = rayHitFace(warped->faces[0], *warped, {{aimed.x, aimed.y, 50}, {0, 0, -1}});
        ASSERT_TRUE(hit) << aimed.x << ", " << aimed.y;
        EXPECT_EQ(hit->corner, aimed.corner) << aimed.x << ", " << aimed.y;
        EXPECT_NEAR(hit->t, 50 - aimed.z, 1e-5F) << aimed.x << ", " << aimed.y;
        EXPECT_NEAR(hit->point.z, aimed.z, 1e-5F) << aimed.x << ", " << aimed.y;
    }
    EXPECT_FALSE(rayHitFace(warped->faces[0], *warped, {{10.01F, 5, 50}, {0, 0, -1}}));
}

// A mirror reflects about the face's normal, which is not that of the triangle of a face that is not flat:
// seen at a slant, the mirrored ray can run into the triangle that it leaves. It must not meet its own face
// again, so that every pixel of a lone mirror in the void shows its colour and the background alone.
TEST(RayHit, AMirroredRayLeavesItsFace) {
    // A ridge along the diagonal from corner 0 to 2, which no ray from one triangle can meet the other
    // across.
    const obj3dPtr mirror = meshOf({{0, 0, 0}, {10, 0, 0}, {10, 10, -3}, {0, 10, 0}}, {{0, 1, 2, 3}});
    mirror->faces[0].material = {.ambient = 200, .specular = 255, .r = 200, .g = 0, .b = 0};
    rayTraceSceneDef scene;
    scene.objects = {mirror.get()};
    scene.backgroundColor = 0x0000C8;
    scene.output = newRaster(120, 90);
    // Trunc(200 x 200 / 255) red, and all of the blue background in the mirror.
    constexpr rgbValue expected = 0x9C00C8;
    for (const vector3dDef eye : {vector3dDef{5, -30, 3}, {-30, 4, 4}, {30, 30, 2}, {5, 5, 30}}) {
        const vector3dDef direction = vectorNorm(vector3dDef{5, 5, -1} - eye);
        scene.camera = {eye, direction, upDirectionFor(direction)};
        scene.focal = vectorLen(eye) / 8;
        rayTracing(scene);
        const auto isMirror = [](rgbValue pixel) { return pixel != 0x0000C8U; };
        EXPECT_GT(std::ranges::count_if(scene.output->pixels, isMirror), 120 * 90 / 40) << eye.x;
        EXPECT_EQ(std::ranges::count_if(scene.output->pixels,
                                        [&](rgbValue pixel) { return isMirror(pixel) && pixel != expected; }),
                  0)
            << eye.x << ", " << eye.y << ", " << eye.z;
    }
}

// A ray that passes a bounding sphere's centre closer than its radius meets the sphere however far it comes
// from, and one that passes further misses it.
TEST(RayHit, ABoundingSphereIsMetAsFarOffAsNear) {
    obj3dDef obj;
    obj.bounds = {{.center = {.local = {3, -2, 1}}, .radius = 10}};
    const vector3dDef sides[] = {{0, 0, 1}, {1, 2, 3}, {-3, 1, -2}, {0, -1, 0}};
    for (const float distance : {100.0F, 4000.0F, 100'000.0F}) {
        for (const vector3dDef side : sides) {
            const vector3dDef towards = vectorNorm(side);
            const vector3dDef across = vectorNorm(vectorCross(towards, {1, 0.5F, 0.25F}));
            const vector3dDef eye = obj.bounds[0].center.local + distance * towards;
            for (const float passing : {0.0F, 9.9F, 10.1F}) {
                const vector3dDef aim = obj.bounds[0].center.local + passing * across;
                EXPECT_EQ(rayHitBounds(obj, {eye, vectorNorm(aim - eye)}), passing < 10)
                    << distance << " along " << side.x << ", " << side.y << ", " << side.z << " passing "
                    << passing;
            }
            EXPECT_FALSE(rayHitBounds(obj, {eye, towards})) << "a sphere wholly behind the ray";
        }
    }
    EXPECT_TRUE(rayHitBounds(obj, {{5, -1, 2}, vectorNorm({1, 1, 1})})) << "from inside";
}

} // namespace
} // namespace vandrel
