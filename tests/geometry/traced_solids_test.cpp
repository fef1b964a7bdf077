#include "geometry/builders/solids.h"
#include "geometry/operations/smooth.h"
#include "render3d/raytrace/ray_tracer.h"
#include "render3d/scene/camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vandrel {
namespace {

// No face of an unlit mesh has this colour: they all show their ambient grey.
constexpr rgbValue backdrop = 0x123456;

obj3dPtr subdividedCube(int steps) {
    obj3dPtr cube = build3dCube(1, 1, 1);
    for (int step = 0; step < steps; ++step) {
        EXPECT_TRUE(smoothObj3d(*cube));
    }
    return cube;
}

/// Background pixels with at least 7 of their 8 neighbours on the object: rays that passed between faces.
int holesIn(const rasterDef& picture) {
    int holes = 0;
    for (int y = 1; y + 1 < picture.height; ++y) {
        for (int x = 1; x + 1 < picture.width; ++x) {
            if (picture.at(x, y) != backdrop) {
                continue;
            }
            int onObject = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    onObject += picture.at(x + dx, y + dy) != backdrop;
                }
            }
            holes += onObject >= 7;
        }
    }
    return holes;
}

// Subdivision leaves quadrangles that are not flat, and a sphere's faces meet at every angle; a ray aimed
// inside the outline of a closed mesh must hit it from any side and at any resolution.
TEST(TracedSolids, AClosedMeshShowsNoHoleInsideItsOutline) {
    struct caseDef {
        std::string name;
        obj3dPtr obj;
    };
    caseDef cases[] = {{"sphere 8", build3dSphere(8)},
                       {"sphere 24", build3dSphere(24)},
                       {"sphere 64", build3dSphere(64)},
                       {"cube subdivided once", subdividedCube(1)},
                       {"cube subdivided twice", subdividedCube(2)}};
    const vector3dDef eyes[] = {{0, 0, 40}, {23, 31, -17}, {-35, 8, 19}, {4, -40, 3}, {-2300, 1700, 3100}};
    const std::pair<int, int> sizes[] = {{640, 480}, {1280, 960}};
    for (const caseDef& shown : cases) {
        for (const vector3dDef eye : eyes) {
            for (const auto& [width, height] : sizes) {
                rayTraceSceneDef scene;
                scene.objects = {shown.obj.get()};
                const vector3dDef direction = vectorNorm(-eye);
                scene.camera = {eye, direction, upDirectionFor(direction)};
                // The mesh fills about the same share of every picture.
                scene.focal = 1.5F * vectorLen(eye) / 40;
                scene.backgroundColor = backdrop;
                scene.output = newRaster(width, height);
                rayTracing(scene);
                const std::string seen = shown.name + " from " + std::to_string(eye.x) + ", " +
                                         std::to_string(eye.y) + ", " + std::to_string(eye.z) + " at " +
                                         std::to_string(width);
                EXPECT_EQ(holesIn(*scene.output), 0) << seen;
                EXPECT_LT(std::ranges::count(scene.output->pixels, backdrop), width * height * 4 / 5) << seen;
            }
        }
    }
}

} // namespace
} // namespace vandrel
