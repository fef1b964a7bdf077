#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Where a texture is projected from. The directions need not be unit vectors.
struct textureProjectionDef {
    vector3dDef normal; ///< Of the plane, or the axis of the cylinder.
    vector3dDef up;     ///< The direction of u on the plane; where u starts around the cylinder.
    vector3dDef origin; ///< Gets the centre of the texture (on the cylinder, its middle row).
    float scale = 1;    ///< At 1 the faces just fill the texture. A negative scale counts as 0.
};

/// The slot of the mesh that holds `texture`; a new last one if there is none.
int textureSlot(obj3dDef& obj, const midmapPtr& texture);

/// Spans `texture` over one face, laid out in its own plane.
void textureFaceObj3d(obj3dDef& obj, const midmapPtr& texture, int faceIndex);

/// Textures the listed faces by parallel projection, holding texels inside the texture. The mesh gains a
/// slot for `texture` if it has none. Does nothing when `up` lies along the normal.
void texturePlaneObj3d(obj3dDef& obj, const midmapPtr& texture, std::span<const int> faces,
                       const textureProjectionDef& projection);

/// The same, wrapped around the axis. Across the seam u passes the texture's width, and drawing wraps it.
void textureCylinderObj3d(obj3dDef& obj, const midmapPtr& texture, std::span<const int> faces,
                          const textureProjectionDef& projection);

/// Textures every face by longitude and latitude about the barycentre. `texture` replaces all others.
void textureSphereObj3d(obj3dDef& obj, const midmapPtr& texture);

/// The vertices that the listed faces use, in ascending order.
[[nodiscard]] std::vector<int> obj3dVertexOfFaceList(const obj3dDef& obj, std::span<const int> faces);

} // namespace vandrel
