#pragma once

#include "geometry/builders/plane_shape.h"
#include "gui/graphics/screen_image.h"
#include "toolwindows/shape/scrolled_plane.h"

#include <optional>

namespace vandrel {

/// What a click does.
enum class shapeEditMode { move, addAnchor, deleteAnchor };

/// The GUI object in which a flat shape is drawn. Every third point is an anchor on the curve and the others
/// are its handles; the two ends move together. The key "w" centres the origin.
struct planeObj3dEditDef {
    graphObjDef head;
    planeShapeDef shape = {.points = {{3, 50}, {100, 50}, {100, 150}, {3, 150}}, .steps = 8};
    planeViewDef view;
    std::optional<int> selection; ///< The point being dragged.
    bool showPoints = true;
    shapeEditMode mode = shapeEditMode::move;
    float grid = 0;              ///< In shape units; 0 for none.
    rasterDef background;        ///< Shown where it would lie as the shape's texture. May be empty.
    screenImage backgroundImage; ///< Made when drawing; whoever changes the zoom or the background frees it.
};

void editPlaneObj3dDraw(planeObj3dEditDef& editor);
loopAction editPlaneObj3dEvent(planeObj3dEditDef& editor, const eventDef& event);

/// Puts a new anchor on the curve where that is nearest to `pixel`.
void editPlaneObj3dAdd(planeObj3dEditDef& editor, pointDef pixel);

/// Removes the inner anchor at `pixel`, if there is one, with its two handles.
void editPlaneObj3dDel(planeObj3dEditDef& editor, pointDef pixel);

template <>
inline constexpr objectKindDef<planeObj3dEditDef> objectKind<planeObj3dEditDef> = {editPlaneObj3dDraw,
                                                                                   editPlaneObj3dEvent};

} // namespace vandrel
