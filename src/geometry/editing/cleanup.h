#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Removes the vertices whose flag is false, with the edges that end in them. No face may use one.
vertexMapDef keepVertices(obj3dDef& obj, const std::vector<bool>& kept);

/// Points corners with a bad index at vertex or normal 0, then removes the vertices and normals that no face
/// uses. Planes and bounds are the caller's to recompute.
vertexMapDef obj3dCheck(obj3dDef& obj);

struct separatedFacesDef {
    obj3dPtr mesh;          ///< Null when no face was listed.
    vertexMapDef vertexMap; ///< For the source.
};

/// Moves the listed faces into a new mesh that shares the textures. Both meshes end with only the vertices
/// and normals they use, and with new edges and bounds.
[[nodiscard]] separatedFacesDef newObj3dFromFaces(obj3dDef& source, std::span<const int> faces);

} // namespace vandrel
