/*
 * Prints a mesh as text, face by face. The edges are first sorted into one list per face, so that
 * a face can be written in one go with its corners, normals, plane and edges. Indices go straight
 * into the arrays, so the mesh must already pass meshIndicesFit and have its normal indices in
 * range.
 */
#include "render3d/mesh/face_listing.h"

#include "base/io/files.h"

namespace vandrel {
namespace {

/// For each face the edges that name it, in the order of the edge array.
std::vector<cornerArray<int>> edgesOfFaces(const obj3dDef& obj) {
    std::vector<cornerArray<int>> edges(obj.faces.size());
    for (int index = 0; index < obj.nbSeg(); ++index) {
        const segmentDef& edge = obj.segments[index];
        // An edge between faces 0 and 2 lands in both their lists; a border edge, with face 3 on
        // both sides, must land in list 3 once.
        edges[edge.face1].push_back(index);
        if (!edge.isBorder()) {
            edges[edge.face2].push_back(index);
        }
    }
    return edges;
}

void writeTriple(outputFile& file, vector3dDef v) {
    // Four significant digits: 1234.5678 comes out as 1235, so the text does not hold the exact
    // mesh.
    file.print("({:.4g}, {:.4g}, {:.4g})", v.x, v.y, v.z);
}

void writeChain(outputFile& file, const cornerArray<int>& indexes, std::span<const point3dDef> points) {
    for (const int index : indexes) {
        writeTriple(file, points[index].local);
        file.print("->");
    }
}

void writeAsciiFace3d(outputFile& file, int index, const obj3dDef& obj, const cornerArray<int>& edges) {
    const face3dDef& face = obj.faces[index];
    file.print("face {}: nbPoints ={}\n  pt=", index, face.nbPoints());
    writeChain(file, face.vertexIndexes, obj.vertices);
    if (!face.normalIndexes.empty()) {
        file.print("\n  norm=");
        writeChain(file, face.normalIndexes, obj.normals);
    }
    file.print("\n  face.norm = ");
    writeTriple(file, face.normal.local);
    file.print("\n  D={:.4g}, norm * pt[i] = \n  segs :", face.D);
    for (const int edgeIndex : edges) {
        const segmentDef& edge = obj.segments[edgeIndex];
        file.print("({}, {}) [{}, {}], ", edge.p1, edge.p2, edge.face1, edge.face2);
    }
    file.print("\n");
}

} // namespace

bool writeAsciiFaces3d(const std::string& path, const obj3dDef& obj, fileReasonDef* why) {
    const auto edges = edgesOfFaces(obj);
    outputFile file(path);
    for (int index = 0; index < obj.nbFace(); ++index) {
        writeAsciiFace3d(file, index, obj, edges[index]);
    }
    // The prints above are not checked one by one; the result comes from this call.
    return commitFile(file, why);
}

} // namespace vandrel
