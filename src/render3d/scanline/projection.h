#pragma once

// The steps of a frame that the wireframe views also use.

#include "render3d/scanline/lib3d.h"

namespace vandrel {

/// Fills the view slots from the local slots, and marks the faces that turn their front to the eye.
void object3dToView(obj3dDef& obj, const matrix3dDef& m);

/// The same from the local to the world slots, and from the world to the view slots.
void object3dToWorld(obj3dDef& obj, const matrix3dDef& m);
void object3dWorldToView(obj3dDef& obj, const matrix3dDef& m);

/// The light of one mesh's faces in one frame.
struct faceLightDef {
    vector3dDef direction; ///< Toward the light, in view space.
    float intensity = 0;
    float fog = 0;
};

/// Gives a face the light of its mesh.
void lightFace(face3dDef& face, const faceLightDef& light);

/// Replaces view x and y of the vertices by their offsets from the canvas centre, and lights the vertex
/// normals from the view slot of `light`. Gives the light for the faces: the frame hands it to those that
/// it draws, in the pass that collects them.
faceLightDef projectObject3d(obj3dDef& obj, const point3dDef& light = {}, float intensity = 1);

/// The same in parallel projection at the iso scale, for which it marks the front faces anew.
faceLightDef projectIsoObject3d(obj3dDef& obj, const point3dDef& light = {}, float intensity = 1);

} // namespace vandrel
