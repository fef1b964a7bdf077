#pragma once

// The steps of a frame that the wireframe views also use.

#include "render3d/scanline/lib3d.h"

namespace vandrel {

/// Fills the view slots from the local slots, and marks the faces that turn their front to the eye.
void object3dToView(obj3dDef& obj, const matrix3dDef& m);

/// The same from the local to the world slots, and from the world to the view slots.
void object3dToWorld(obj3dDef& obj, const matrix3dDef& m);
void object3dWorldToView(obj3dDef& obj, const matrix3dDef& m);

/// Replaces view x and y of the vertices by their offsets from the canvas centre, and lights the mesh from
/// the view slot of `light`.
void projectObject3d(obj3dDef& obj, const point3dDef& light = {}, float intensity = 1);

/// The same in parallel projection at the iso scale, for which it marks the front faces anew.
void projectIsoObject3d(obj3dDef& obj, const point3dDef& light = {}, float intensity = 1);

} // namespace vandrel
