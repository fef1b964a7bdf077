/*
 * Answers which faces, vertices and normals of a mesh belong together by scanning its face lists
 * on each call. Nothing is cached, so results hold only until the faces change.
 */
#include "geometry/queries/incidence.h"

#include "geometry/editing/face_corners.h"

namespace vandrel {

std::vector<int> facesListHaveVertex(const obj3dDef& obj, int vertex) {
    std::vector<int> faces;
    for (int face = obj.nbFace() - 1; face >= 0; --face) {
        // A face that has the vertex at two corners is entered twice.
        faces.insert(faces.end(), std::ranges::count(obj.faces[face].vertexIndexes, vertex), face);
    }
    return faces;
}

int obj3dNormalIndex(const obj3dDef& obj, int vertex) {
    for (const face3dDef& face : obj.faces) {
        const int corner = face.normalIndexes.empty() ? -1 : cornerWithVertex(face, vertex);
        if (corner >= 0) {
            return face.normalIndexes[corner];
        }
    }
    return -1;
}

std::vector<int> obj3dNormalsIndex(const obj3dDef& obj) {
    // An entry of 0 is ambiguous: it means vertex 0 or a normal that no corner uses.
    std::vector<int> vertexOf(obj.nbNormal());
    for (const face3dDef& face : obj.faces) {
        for (int corner = 0; corner < face.normalIndexes.size(); ++corner) {
            vertexOf[face.normalIndexes[corner]] = face.vertexIndexes[corner];
        }
    }
    return vertexOf;
}

std::vector<bool> verticesOfFaces(const obj3dDef& obj, const std::vector<bool>& faces) {
    std::vector<bool> isUsed(obj.nbVertex());
    for (int face = 0; face < obj.nbFace(); ++face) {
        // The flags are read by face number, so there must be at least one for each face.
        if (faces[face]) {
            for (const int vertex : obj.faces[face].vertexIndexes) {
                isUsed[vertex] = true;
            }
        }
    }
    return isUsed;
}

} // namespace vandrel
