/*
 * Turns faces to Phong shading by giving each corner a normal, shared by vertex where possible. A
 * table of one normal per vertex is built from the whole mesh first, then read and extended while
 * the listed faces are changed.
 */
#include "geometry/editing/face_shading.h"

namespace vandrel {
namespace {

constexpr int noNormal = -1;

// `obj3dNormalIndex` of every vertex, in one pass.
std::vector<int> normalsByVertex(const obj3dDef& obj) {
    std::vector<int> normalOf(obj.nbVertex(), noNormal);
    for (const face3dDef& face : obj.faces) {
        // Faces without normals add nothing here; at a vertex with several smooth faces the
        // earliest face wins.
        for (int corner = 0; corner < face.normalIndexes.size(); ++corner) {
            if (int& normal = normalOf[face.vertexIndexes[corner]]; normal == noNormal) {
                normal = face.normalIndexes[corner];
            }
        }
    }
    return normalOf;
}

} // namespace

void phongFaces3d(obj3dDef& obj, std::span<const int> faces) {
    std::vector<int> normalOf = normalsByVertex(obj);
    for (const int index : faces) {
        face3dDef& face = obj.faces[index];
        face.texturePos.clear();
        face.textureNumber = noTexture;
        face.drawFunc = drawMode::phong;
        if (!face.normalIndexes.empty()) {
            continue;
        }
        for (const int vertex : face.vertexIndexes) {
            if (normalOf[vertex] == noNormal) {
                // Stored in the table too, so a later listed face without normals reuses it at
                // this vertex.
                normalOf[vertex] = obj.addNormal(face.normal.local);
            }
            face.normalIndexes.push_back(normalOf[vertex]);
        }
    }
}

} // namespace vandrel
