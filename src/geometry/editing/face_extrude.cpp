/*
 * Lifts a connected set of faces off a mesh and closes the gap with side faces. It records which
 * listed faces touch, collects the connected region, duplicates its vertices in place and replaces
 * each face by a cap on the duplicates plus its side faces. Nothing has height until
 * setExtrusionDistance moves the duplicates. The returned region holds indices, so it is usable
 * only while the mesh keeps its vertex and face numbers.
 */
#include "geometry/editing/face_extrude.h"

#include "geometry/editing/edge_finder.h"
#include "geometry/editing/face_replace.h"

#include <queue>

namespace vandrel {
namespace {

constexpr int none = -1;

/// For each side of the listed faces, the listed face beyond it.
class listedNeighbours {
public:
    // The edges are copied, or built from the faces when the mesh has none, so that answers still
    // describe the old mesh while its faces are replaced. `edges` must be declared before
    // `finder`, which is constructed from it.
    listedNeighbours(const obj3dDef& mesh, std::span<const int> faces)
        : edges(mesh.segments.empty() ? makeSegFaces3d(mesh.faces) : mesh.segments),
          finder(edges, mesh.nbVertex()), placeOf(mesh.nbFace(), none) {
        for (int place = 0; place < countOf(faces); ++place) {
            placeOf[faces[place]] = place;
        }
    }

    /// The place in the list of the face beyond the side of `face` from `a` to `b`, or `none`.
    [[nodiscard]] int beyond(int face, int a, int b) const {
        const int found = finder.find(a, b);
        if (found == noEdge || edges[found].isBorder()) {
            return none;
        }
        const segmentDef& edge = edges[found];
        // A face that the record does not name gets `none`, and so counts as being on the border
        // there.
        return edge.face1 == face ? placeOf[edge.face2] : edge.face2 == face ? placeOf[edge.face1] : none;
    }

private:
    trackedVector<segmentDef> edges;
    edgeFinder finder;
    std::vector<int> placeOf;
};

/// The connected faces, the last to join first. They join as if the list were swept for faces that
/// touch the region: once forward, then backward again and again.
std::vector<int> ed3ddrawFaceRegion(const obj3dDef& mesh, std::span<const int> faces,
                                    const listedNeighbours& neighbours) {
    // A turn is the number of the sweep, and the place in the list counted in that sweep's direction.
    using turnDef = std::pair<int, int>;
    // Backward sweeps negate the place, so that the smallest turn is the next one due: in sweep 1,
    // place 4 counts as -4 and comes before place 2 as -2.
    const auto directed = [](int sweep, int place) { return sweep == 0 ? place : -place; };
    std::priority_queue<turnDef, std::vector<turnDef>, std::greater<>> turns;
    std::vector<bool> hasTurn(faces.size());
    std::vector<int> region;
    turns.emplace(0, 0);
    hasTurn[0] = true;
    while (!turns.empty()) {
        const auto [sweep, position] = turns.top();
        turns.pop();
        region.push_back(faces[std::abs(position)]);
        const face3dDef& face = mesh.faces[region.back()];
        for (int corner = 0; corner < face.nbPoints(); ++corner) {
            const int place = neighbours.beyond(region.back(), face.vertexIndexes[corner],
                                                face.vertexIndexes[face.nextCorner(corner)]);
            if (place != none && !hasTurn[place]) {
                hasTurn[place] = true;
                // A place that the current sweep has already passed waits for the next. With place
                // 0 touching 3, and 3 touching 1 and 4, the faces join as 0, 3, 4, 1, and the
                // result is 1, 4, 3, 0.
                const int itsSweep = directed(sweep, place) > position ? sweep : sweep + 1;
                turns.emplace(itsSweep, directed(itsSweep, place));
            }
        }
    }
    std::ranges::reverse(region);
    return region;
}

/// Appends a duplicate of each vertex of the region, and gives for each old vertex its place in `duplicates`.
std::vector<int> ed3ddrawFaceRegionVertices(obj3dDef& mesh, std::span<const int> region,
                                            std::vector<regionVertexDef>& duplicates) {
    // For unit normals this is an angle of about 2.5 degrees. Normals closer than that count once,
    // so two coplanar faces do not move a shared vertex twice as far.
    constexpr float sameDirection = 1.0F / 1024;
    std::vector<int> placeOf(mesh.nbVertex(), none);
    std::vector<cornerArray<int>> countedFaces;
    for (const int face : region) {
        const vector3dDef normal = mesh.faces[face].normal.local;
        const auto isParallel = [&](int other) {
            return 1 - vectorDot(mesh.faces[other].normal.local, normal) < sameDirection;
        };
        for (const int vertex : mesh.faces[face].vertexIndexes) {
            int& place = placeOf[vertex];
            if (place == none) {
                const vector3dDef start = mesh.vertices[vertex].local;
                place = countOf(duplicates);
                duplicates.push_back({.vertex = mesh.addVertex(start), .start = start});
                countedFaces.emplace_back();
            }
            if (std::ranges::none_of(countedFaces[place], isParallel)) {
                countedFaces[place].push_back(face);
                duplicates[place].offset += normal;
            }
        }
    }
    return placeOf;
}

/// The cap of a face, then its side faces.
template <class DuplicateOf>
faceListDef ed3ddrawFaceExtrudeFace(obj3dDef& mesh, int index, const listedNeighbours& neighbours,
                                    DuplicateOf duplicateOf) {
    const face3dDef& face = mesh.faces[index];
    const auto lifted = [&](cornerDef corner) {
        corner.vertex = duplicateOf(corner.vertex);
        return corner;
    };
    faceListDef pieces = {face};
    for (int& vertex : pieces.front().vertexIndexes) {
        vertex = duplicateOf(vertex);
    }
    for (int& normal : pieces.front().normalIndexes) {
        // Each cap corner gets a normal of its own, while the side faces go on using the old ones.
        normal = mesh.addNormal(mesh.normals[normal].local);
    }
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        const cornerDef here = cornerOf(face, corner);
        const cornerDef next = cornerOf(face, face.nextCorner(corner));
        if (neighbours.beyond(index, here.vertex, next.vertex) == none) {
            // Runs along the old side in the old face's direction, then back along the lifted one.
            // faceLike gives it the old face's plane; setExtrusionDistance computes its own.
            pieces.push_back(faceLike(face, std::array{here, next, lifted(next), lifted(here)}));
        }
    }
    return pieces;
}

} // namespace

faceRegionDef ed3ddrawFaceExtrudeRegion(obj3dDef& mesh, std::span<const int> faces) {
    faceRegionDef added;
    if (faces.empty()) {
        return added;
    }
    const listedNeighbours neighbours(mesh, faces);
    const std::vector<int> region = ed3ddrawFaceRegion(mesh, faces, neighbours);
    const std::vector<int> placeOf = ed3ddrawFaceRegionVertices(mesh, region, added.vertices);
    const auto duplicateOf = [&](int vertex) { return added.vertices[placeOf[vertex]].vertex; };
    std::vector<int> pieceCounts;
    const faceMapDef newIndexOf = replace3dFaces(mesh, region, [&](const face3dDef&) {
        // The callback gets no index, so the number of earlier calls supplies it. This relies on
        // one call for each face, in the order of `region`.
        faceListDef pieces =
            ed3ddrawFaceExtrudeFace(mesh, region[pieceCounts.size()], neighbours, duplicateOf);
        pieceCounts.push_back(countOf(pieces));
        return pieces;
    });
    for (int place = 0; place < countOf(region); ++place) {
        for (int piece = 0; piece < pieceCounts[place]; ++piece) {
            // The cap stands at the mapped index and its side faces follow: 3 pieces at 7 give 7,
            // 8, 9.
            added.newFaces.push_back(newIndexOf[region[place]] + piece);
        }
    }
    return added;
}

void setExtrusionDistance(obj3dDef& mesh, const faceRegionDef& region, float distance) {
    for (const auto& [vertex, start, offset] : region.vertices) {
        // Measured from `start`, so calls do not add up: a distance of 2 and then 5 gives 5, not
        // 7. The planes wait until all vertices have moved, since faces share them.
        mesh.vertices[vertex].local = start + offset * distance;
    }
    for (const int face : region.newFaces) {
        initFace3dNormal(mesh, mesh.faces[face]);
    }
}

} // namespace vandrel
