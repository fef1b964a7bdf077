#pragma once

#include "editview/projection.h"

namespace vandrel {

enum class wireStyle {
    all,     ///< Every edge; in an iso view also the bounding spheres.
    visible, ///< The edges of the faces that turn their front to the viewer.
    border,  ///< The silhouette, and the free edges of those faces.
};

/// Draws an object's edges in the current colour, then those of its faces or vertices that are selected.
void drawWireObject(const ed3dDrawDef& view, const editObj3dDef& object, wireStyle style);

/// Draws a tool's own mesh in the current colour: its visible edges in "wire, visible", else all.
void drawToolMesh(const ed3dDrawDef& view, const obj3dDef& mesh);

void drawWireMesh(const ed3dDrawDef& view, const obj3dDef& mesh, wireStyle style);

} // namespace vandrel
