#include "render3d/mesh/mesh_repair.h"

namespace vandrel {
namespace {

bool allBelow(const cornerArray<int>& indices, int count) {
    return std::ranges::all_of(indices, [&](int index) { return index >= 0 && index < count; });
}

/// Keeps the entries of `values` at `corners`.
template <class T>
void keepCorners(cornerArray<T>& values, const cornerArray<int>& corners) {
    cornerArray<T> kept;
    for (const int corner : corners) {
        kept.push_back(values[corner]);
    }
    values = std::move(kept);
}

/// Makes each run of neighbouring corners at one vertex, the last and the first among them, one corner; a
/// face that meets a single vertex keeps one corner, and its place. A corner list that does not fit the
/// corners goes, as the repair would drop it anyway. Whether any corner went.
bool joinRepeatedCorners(face3dDef& face) {
    cornerArray<int> kept = cornersBeforeAnotherVertex(face);
    if (kept.size() == face.nbPoints()) {
        return false;
    }
    if (kept.empty()) {
        kept.push_back(0);
    }
    const auto keepFitting = [&](auto& values) {
        if (values.size() == face.nbPoints()) {
            keepCorners(values, kept);
        } else {
            values.clear();
        }
    };
    keepFitting(face.normalIndexes);
    keepFitting(face.texturePos);
    keepCorners(face.vertexIndexes, kept);
    return true;
}

void repairFace(const obj3dDef& obj, face3dDef& face) {
    if (face.normalIndexes.size() != face.nbPoints() || !allBelow(face.normalIndexes, obj.nbNormal())) {
        face.normalIndexes.clear();
    }
    if (obj.textureOf(face) == nullptr || face.texturePos.size() != face.nbPoints()) {
        face.textureNumber = noTexture;
        face.texturePos.clear();
    }
    if ((face.drawFunc == drawMode::phong && face.normalIndexes.empty()) ||
        (isTextured(face.drawFunc) && face.textureNumber == noTexture)) {
        face.drawFunc = drawMode::flat;
    }
    if (!isFinite(face.normal.local) || !std::isfinite(face.D) || face.normal.local == vector3dDef{}) {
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

void repairObj3d(obj3dDef& obj) {
    bool changedCorners =
        std::erase_if(obj.faces, [](const face3dDef& face) { return face.nbPoints() == 0; }) > 0;
    for (face3dDef& face : obj.faces) {
        changedCorners = joinRepeatedCorners(face) || changedCorners;
        repairFace(obj, face);
    }
    if (changedCorners && !obj.segments.empty()) {
        initSegObj3d(obj);
    }
    for (point3dDef& normal : obj.normals) {
        normal.local = isFinite(normal.local) ? normal.local : vector3dDef{};
    }
    if (obj.bounds.empty() || !std::ranges::all_of(obj.bounds, isUsable)) {
        initObj3dBoundingSphere(obj);
    }
}

} // namespace vandrel
