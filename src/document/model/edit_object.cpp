/*
 * Makes, copies and poses document objects, and keeps the values derived from a mesh in step with
 * its vertices. A pose is written into the mesh itself, so the first one saves the vertices in
 * `restShape`, and a filled `restShape` is what marks the object as posed. Copies go through
 * `snapshotEditObj3d`, which ends the pose on the copy alone.
 */
#include "document/model/edit_object.h"

namespace vandrel {

editObj3dDef newEditObj3d(csgKind kind, std::string name, obj3dDef mesh) {
    editObj3dDef object = {.record = {.kind = kind, .name = std::move(name)}, .mesh = std::move(mesh)};
    editObj3dCenterMax(object);
    return object;
}

editObj3dDef snapshotEditObj3d(const editObj3dDef& object) {
    editObj3dDef copy = object;
    copy.record = csg3dDup(std::move(copy.record));
    copy.visible = true;
    editObj3dEndPose(copy);
    return copy;
}

editObj3dDef dupEditObj3d(const editObj3dDef& object) {
    editObj3dDef copy = snapshotEditObj3d(object);
    renewBoneIds(copy.skeleton, copy.sequences);
    return copy;
}

void editObj3dCenterMax(editObj3dDef& object) {
    const auto [min, max] = obj3dExtent(object.mesh);
    // The middle of the box, not the mean of the vertices: x from -2 to 6 gives 2.
    object.center = (min + max) / 2;
    object.maxCorner = max;
}

void editObj3dRefresh(editObj3dDef& object) {
    initObj3dNormal(object.mesh);
    initObj3dBoundingSphere(object.mesh);
    editObj3dCenterMax(object);
}

void editObj3dRenumbered(editObj3dDef& object, const vertexMapDef& newIndexOf) {
    remapAttachments(object.skeleton, newIndexOf);
    initObj3dBoundingSphere(object.mesh);
    editObj3dCenterMax(object);
}

void editObj3dPose(editObj3dDef& object, const keyframeDef& keyframe, const matrix3dDef& placement) {
    // Only the first of several poses saves the vertices; saving again would take a posed shape
    // for the rest shape.
    if (!object.isPosed()) {
        for (const point3dDef& vertex : object.mesh.vertices) {
            object.restShape.push_back(vertex.local);
        }
    }
    keyframeSetPos(keyframe, object.skeleton, object.restShape, object.mesh, placement);
}

void editObj3dEndPose(editObj3dDef& object) {
    if (!object.isPosed()) {
        return;
    }
    // Emptying `restShape` is what ends the posed state.
    const trackedVector<vector3dDef> restShape = std::exchange(object.restShape, {});
    // The counts may differ, so only vertices present in both are put back.
    for (int vertex = 0; vertex < std::min(countOf(restShape), object.mesh.nbVertex()); ++vertex) {
        object.mesh.vertices[vertex].local = restShape[vertex];
    }
    initObj3dNormal(object.mesh);
    initObj3dBoundingSphere(object.mesh);
}

} // namespace vandrel
