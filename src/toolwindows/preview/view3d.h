#pragma once

#include "base/image/canvas.h"
#include "gui/toolkit/graph_obj.h"
#include "render3d/mesh/obj3d.h"
#include "render3d/scene/light.h"

namespace vandrel {

enum class previewDrawType { textured = 0, flatShaded = 1, edges = 2 };

/// The 3D preview: a GUI object that shows meshes. The arrow and page keys orbit, "+" and "-" move nearer and
/// farther, "c" restores the camera, "s" saves the picture, and the other mouse button asks for the draw
/// type.
struct view3dDef {
    graphObjDef head;
    std::vector<light3dDef> lights; ///< Only the first is used. Without any, the light is at the eye.
    std::vector<obj3dDef*> objects; ///< Borrowed.
    vector3dDef position;
    vector3dDef direction;
    colorIndex bgColor = colors::black;
    canvasPtr bgCanvas; ///< May be null.
    matrix3dDef worldToView;
    previewDrawType drawType = previewDrawType::textured;
    canvasPtr canvas; ///< The last picture. Drawing makes it, at the size of the object.
};

/// Looks from `position` along the unit vector `direction`, and makes that the camera that "c" restores.
void view3dResetMatrix(view3dDef& view, vector3dDef position, vector3dDef direction);

/// The mean of the centres of the meshes, about which the view orbits.
[[nodiscard]] vector3dDef view3dComputeBarycenter(const view3dDef& view);

void view3dDraw(view3dDef& view);
loopAction view3dEvent(view3dDef& view, const eventDef& event);

template <>
inline constexpr objectKindDef<view3dDef> objectKind<view3dDef> = {view3dDraw, view3dEvent};

} // namespace vandrel
