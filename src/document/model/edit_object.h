#pragma once

#include "document/animation/sequence.h"
#include "document/model/construction.h"

namespace vandrel {

/// One object of the document.
struct editObj3dDef {
    csg3dDef record;
    skeletonDef skeleton;
    sequences3dDef sequences;
    obj3dDef mesh;

    // Taken from the mesh's box, then transformed as points: `maxCorner` is a drag handle, and not always
    // a maximum.
    vector3dDef center;
    vector3dDef maxCorner;

    bool visible = true;

    /// While `mesh` shows a pose, its vertices at rest; else empty.
    trackedVector<vector3dDef> restShape;

    [[nodiscard]] bool isPosed() const { return !restShape.empty(); }
};

/// Copies of objects, each beside the object that it is to be put back into.
using keptObjectsDef = std::vector<std::pair<editObj3dDef*, editObj3dDef>>;

/// An object around `mesh`, with its centre and corner.
[[nodiscard]] editObj3dDef newEditObj3d(csgKind kind, std::string name, obj3dDef mesh);

/// A visible copy at rest. Its bones keep their ids, so it can take the place of its source.
[[nodiscard]] editObj3dDef snapshotEditObj3d(const editObj3dDef& object);

/// A visible copy at rest with bones of its own. It shares only the mip maps with its source.
[[nodiscard]] editObj3dDef dupEditObj3d(const editObj3dDef& object);

/// Takes centre and corner from the vertices.
void editObj3dCenterMax(editObj3dDef& object);

/// After vertices have moved: planes, bounding sphere, centre and corner.
void editObj3dRefresh(editObj3dDef& object);

/// After vertices were removed or renumbered: the bones follow `newIndexOf`, and bounding sphere, centre and
/// corner the mesh.
void editObj3dRenumbered(editObj3dDef& object, const vertexMapDef& newIndexOf);

/// Shows the object in a pose, keeping the rest shape for `editObj3dEndPose`.
void editObj3dPose(editObj3dDef& object, const keyframeDef& keyframe, const matrix3dDef& placement = {});

/// Puts a posed object back at rest.
void editObj3dEndPose(editObj3dDef& object);

/// Calls `use(const obj3dDef&)` with the mesh at rest, which is what files must hold.
template <class Use>
auto withRestMesh(const editObj3dDef& object, Use use) {
    return object.isPosed() ? use(snapshotEditObj3d(object).mesh) : use(object.mesh);
}

} // namespace vandrel
