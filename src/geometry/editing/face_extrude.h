#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// A vertex of the caps.
struct regionVertexDef {
    int vertex = 0;
    vector3dDef start;
    /// The sum of the distinct normals around it, so that faces at right angles each move the full distance.
    vector3dDef offset;
};

/// What an extrusion has added.
struct faceRegionDef {
    std::vector<regionVertexDef> vertices;
    std::vector<int> newFaces; ///< Each cap, followed by its side faces.
};

/// Cuts loose those of `faces` that a chain of shared edges joins to the first. Each becomes a cap on new
/// vertices, with a side face, still of no height, along each edge of the region's border. The old inner
/// vertices stay behind unused. The indices must be valid and distinct.
faceRegionDef ed3ddrawFaceExtrudeRegion(obj3dDef& mesh, std::span<const int> faces);

/// Moves the caps to `distance` from where they started, and updates the planes of the new faces.
void setExtrusionDistance(obj3dDef& mesh, const faceRegionDef& region, float distance);

} // namespace vandrel
