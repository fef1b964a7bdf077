#include "render3d/mesh/mesh_repair.h"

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
    const bool lostFaces =
        std::erase_if(obj.faces, [](const face3dDef& face) { return face.nbPoints() == 0; }) > 0;
    if (lostFaces && !obj.segments.empty()) {
        initSegObj3d(obj);
    }
    for (face3dDef& face : obj.faces) {
        repairFace(obj, face);
    }
    for (point3dDef& normal : obj.normals) {
        normal.local = isFinite(normal.local) ? normal.local : vector3dDef{};
    }
    if (obj.bounds.empty() || !std::ranges::all_of(obj.bounds, isUsable)) {
        initObj3dBoundingSphere(obj);
    }
}

} // namespace vandrel
