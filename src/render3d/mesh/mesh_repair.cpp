/*
 * Checks the indices of a mesh and mends what else would keep it from being drawn. meshIndicesFit
 * has to come first, because the repair looks up vertices by corner index without testing them.
 * repairObj3d then takes the faces in one pass, merging corners, mending attributes and closing
 * gaps, and afterwards turns to edges, vertex normals and bounds.
 */
#include "render3d/mesh/mesh_repair.h"

#include "render3d/mesh/repeated_corners.h"

namespace vandrel {
namespace {

bool allBelow(const cornerArray<int>& indices, int count) {
    return std::ranges::all_of(indices, [&](int index) { return index >= 0 && index < count; });
}

void repairFace(const obj3dDef& obj, face3dDef& face) {
    if (face.normalIndexes.size() != face.nbPoints() || !allBelow(face.normalIndexes, obj.nbNormal())) {
        face.normalIndexes.clear();
    }
    if (obj.textureOf(face) == nullptr || face.texturePos.size() != face.nbPoints()) {
        face.textureNumber = noTexture;
        face.texturePos.clear();
    }
    // Has to follow the two checks above, since it judges by what they left: a phong face whose
    // normals were just cleared turns flat here.
    if ((face.drawFunc == drawMode::phong && face.normalIndexes.empty()) ||
        (isTextured(face.drawFunc) && face.textureNumber == noTexture)) {
        face.drawFunc = drawMode::flat;
    }
    if (!isFinite(face.normal.local) || !std::isfinite(face.D) || face.normal.local == vector3dDef{}) {
        // initFace3dNormal keeps the old D when the face has no area, so a NaN or infinite D would
        // survive if it were not replaced first.
        face.D = std::isfinite(face.D) ? face.D : 0;
        initFace3dNormal(obj, face);
    }
}

bool isUsable(const boundingSphereDef& sphere) {
    return isFinite(sphere.center.local) && std::isfinite(sphere.radius);
}

} // namespace

bool meshIndicesFit(const obj3dDef& obj) {
    const auto vertexFits = [](const point3dDef& vertex) { return isFinite(vertex.local); };
    const auto faceFits = [&](const face3dDef& face) { return allBelow(face.vertexIndexes, obj.nbVertex()); };
    const auto edgeFits = [&](const segmentDef& edge) {
        return allBelow({edge.p1, edge.p2}, obj.nbVertex()) &&
               allBelow({edge.face1, edge.face2}, obj.nbFace());
    };
    return std::ranges::all_of(obj.vertices, vertexFits) && std::ranges::all_of(obj.faces, faceFits) &&
           std::ranges::all_of(obj.segments, edgeFits);
}

std::vector<int> repairObj3d(obj3dDef& obj) {
    std::vector<int> dropped;
    bool changedCorners = false;
    int kept = 0;
    for (int position = 0; position < obj.nbFace(); ++position) {
        face3dDef& face = obj.faces[position];
        const int corners = face.nbPoints();
        if (corners == 0) {
            dropped.push_back(position);
            continue;
        }
        // What is left of a face, down to a line or a single point, is the user's: the wire views show it.
        mergeRepeatedCorners(face);
        changedCorners = changedCorners || face.nbPoints() < corners;
        repairFace(obj, face);
        // Kept faces move down over dropped ones: if face 1 of four is empty, faces 2 and 3 go to
        // 1 and 2 and three remain. The address test avoids moving a face onto itself.
        if (face3dDef& place = obj.faces[kept++]; &place != &face) {
            place = std::move(face);
        }
    }
    obj.faces.resize(kept);
    // Edges name faces by position and corners by vertex, so a dropped face or a merged corner
    // makes them stale. A mesh that came without edges stays without.
    if ((changedCorners || !dropped.empty()) && !obj.segments.empty()) {
        initSegObj3d(obj);
    }
    for (point3dDef& normal : obj.normals) {
        // Zeroed in place, because removing a normal would shift the indices that faces hold.
        normal.local = isFinite(normal.local) ? normal.local : vector3dDef{};
    }
    if (obj.bounds.empty() || !std::ranges::all_of(obj.bounds, isUsable)) {
        initObj3dBoundingSphere(obj);
    }
    return dropped;
}

} // namespace vandrel
