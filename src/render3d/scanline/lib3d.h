#pragma once

// The state of the scan-line renderer. View coordinates have x to the right, y up and z as the depth away
// from the eye.

#include "base/image/canvas.h"
#include "render3d/mesh/obj3d.h"
#include "render3d/scene/light.h"

namespace vandrel {

/// Nothing nearer to the eye is drawn.
constexpr float nearDepth = 1;

struct lib3dObjDef {
    obj3dDef* obj = nullptr;
    matrix3dDef objToWorld;
};

struct lib3dDef {
    float fogStart = 1024; ///< Up to this depth meshes are fully lit.
    float fogEnd = 1024;   ///< Beyond it they are dark.
    float halfWidth = 0;
    float halfHeight = 0;
    float maxX = 0;
    float maxY = 0;
    canvasDef* canvas = nullptr; ///< Borrowed, and only used during a frame.
    colorIndex borderColor = colors::black;
    bool iso = false;
    bool mipmap = false; ///< Whether textured faces choose a mip level.
    float focal = 256;   ///< In pixels.
    float isoScale = 5;  ///< Pixels per unit.
    matrix3dDef worldToView;
    std::vector<lib3dObjDef> objects;
    std::vector<light3dDef> lights; ///< Only the first lights a frame.
};

extern lib3dDef lib3d;

/// Puts every setting back to its start value.
void lib3dInit(canvasDef* canvas = nullptr);
void lib3dClean();

void lib3dSetCanvas(canvasDef* canvas);
[[nodiscard]] canvasDef* lib3dGetCanvas();
void lib3dSetWorldToView(const matrix3dDef& m);
void lib3dSetFog(float start, float end);

/// The focal length in pixels.
[[nodiscard]] float lib3dGetFov();
void lib3dSetFov(float focal);

[[nodiscard]] float lib3dGetIsoScale();
void lib3dSetIsoScale(float scale);

/// Borrows `obj` for the next frame, which writes its view slots. Null is ignored.
void lib3dAddObject(obj3dDef* obj, const matrix3dDef& objToWorld = {});
void lib3dRemoveObjects();

void lib3dAddLight(const light3dDef& light);
void lib3dRemoveLights();

} // namespace vandrel
