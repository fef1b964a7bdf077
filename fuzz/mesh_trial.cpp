/*
 * Gives the mesh targets their two trials: a check that prints what is wrong before it aborts, and
 * a drawing by both renderers, whose pictures are thrown away since only getting through matters.
 */
#include "fuzz/mesh_trial.h"

#include "render3d/raytrace/ray_tracer.h"
#include "render3d/scanline/frame.h"
#include "render3d/scanline/lib3d.h"
#include "support/render3d/mesh_check.h"

#include <iostream>

namespace vandrel {

void requireSound(const obj3dDef& mesh) {
    if (const testing::AssertionResult sound = isSoundMesh(mesh); !sound) {
        std::cerr << sound.message() << '\n';
        std::abort();
    }
}

void drawMesh(obj3dDef& mesh) {
    const light3dDef light = {.position = {.local = {0, 0, -200}}};
    const canvasPtr canvas = newCanvas(48, 48);
    lib3dInit(canvas.get());
    lib3dSetWorldToView(translationMatrix({0, 0, 150}));
    lib3dAddLight(light);
    lib3dAddObject(&mesh);
    lib3dProcess();
    lib3dClean();

    // The camera stands at z = -50 and looks along +z, towards the origin. With 36 pixels to
    // trace, one input stays cheap.
    rayTraceSceneDef scene = {.objects = {&mesh},
                              .lights = {light},
                              .camera = {.position = {0, 0, -50}, .direction = {0, 0, 1}, .up = {0, 1, 0}},
                              .output = newRaster(6, 6)};
    rayTracing(scene);
}

} // namespace vandrel
