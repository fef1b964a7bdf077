/*
 * Keeps the single state record that a frame reads: the canvas with its derived measures, the fog
 * and scale settings, and the tables of meshes and lights. The setters only store values, and the
 * tables grow with each add until they are cleared.
 */
#include "render3d/scanline/lib3d.h"

namespace vandrel {

lib3dDef lib3d;

void lib3dInit(canvasDef* canvas) {
    lib3d = {};
    lib3dSetCanvas(canvas);
}

void lib3dClean() {
    lib3d = {};
}

// The measures are taken here once, so a canvas that changes its size must be set again. A width
// of 321 gives a halfWidth of 160 and a maxX of 320; null sets all four to 0.
void lib3dSetCanvas(canvasDef* canvas) {
    const bool given = canvas != nullptr;
    lib3d.canvas = canvas;
    lib3d.halfWidth = given ? static_cast<float>(canvas->width >> 1) : 0;
    lib3d.halfHeight = given ? static_cast<float>(canvas->height >> 1) : 0;
    lib3d.maxX = given ? static_cast<float>(canvas->width - 1) : 0;
    lib3d.maxY = given ? static_cast<float>(canvas->height - 1) : 0;
}

canvasDef* lib3dGetCanvas() {
    return lib3d.canvas;
}

void lib3dSetWorldToView(const matrix3dDef& m) {
    lib3d.worldToView = m;
}

void lib3dSetFog(float start, float end) {
    lib3d.fogStart = start;
    lib3d.fogEnd = end;
}

float lib3dGetFov() {
    return lib3d.focal;
}

void lib3dSetFov(float focal) {
    lib3d.focal = focal;
}

float lib3dGetIsoScale() {
    return lib3d.isoScale;
}

void lib3dSetIsoScale(float scale) {
    lib3d.isoScale = scale;
}

void lib3dAddObject(obj3dDef* obj, const matrix3dDef& objToWorld) {
    if (obj != nullptr) {
        // The pointer is stored and the matrix copied, so the mesh must outlive its entry.
        lib3d.objects.push_back({.obj = obj, .objToWorld = objToWorld});
    }
}

void lib3dRemoveObjects() {
    lib3d.objects.clear();
}

void lib3dAddLight(const light3dDef& light) {
    lib3d.lights.push_back(light);
}

void lib3dRemoveLights() {
    lib3d.lights.clear();
}

} // namespace vandrel
