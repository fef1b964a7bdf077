/*
 * Removes vertices by collapsing edges or welding, many in one go. The work is done on faces and
 * per-vertex face lists while vertex numbers stand still and the mesh's edge list goes stale; a
 * closing step then packs the faces and vertices and rebuilds the edges. That step has to run once
 * at the end, whether or not anything was removed. In the maps handed back, a vertex that was
 * merged into another counts as removed and does not point to its replacement.
 */
#include "geometry/editing/collapse.h"

#include "geometry/editing/cleanup.h"
#include "geometry/editing/triangulate.h"

#include <numeric>

namespace vandrel {
namespace {

/// Removes any number of vertices at the cost of their neighbourhoods; `finish` then closes the gaps once.
/// Meanwhile a removed face has no corners, and the pieces of a fan stand at the end of the face array.
class collapser {
public:
    explicit collapser(obj3dDef& obj)
        : obj(obj), usable(!obj.segments.empty()), facesAt(obj.nbVertex()), kept(obj.nbVertex(), true),
          nextFace(obj.nbFace()) {
        // Three faces give {1, 2, lastInOrder}.
        std::iota(nextFace.begin(), nextFace.end(), 1);
        if (!nextFace.empty()) {
            nextFace.back() = lastInOrder;
        }
        for (int face = 0; face < obj.nbFace(); ++face) {
            enter(face);
        }
    }

    [[nodiscard]] bool has(int vertex) const {
        return usable && vertex >= 0 && vertex < obj.nbVertex() && kept[vertex];
    }

    /// The faces that use the vertex now.
    const std::vector<int>& facesOf(int vertex) {
        // Lists are only appended to elsewhere and are pruned here, on reading. Repeats arise when
        // a face names the vertex at two corners or is handed over by `weld`. The result refers to
        // the stored list, so it must not be held across calls that add faces to this vertex.
        std::vector<int>& faces = facesAt[vertex];
        std::erase_if(faces, [&](int face) { return cornerWithVertex(obj.faces[face], vertex) < 0; });
        std::ranges::sort(faces);
        faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
        return faces;
    }

    [[nodiscard]] bool areJoined(int a, int b) {
        bool joined = false;
        forEachNeighbour(a, [&](int neighbour) { joined = joined || neighbour == b; });
        return joined;
    }

    bool collapse(int a, int b) {
        if (!has(a) || !has(b) || a == b) {
            return false;
        }
        // Once fanned, the faces around `a` are triangles. Those that also hold `b` would shrink
        // to a line and are emptied; in the rest `b` takes the place of `a`. With a = 4 and b = 7,
        // triangle (4, 7, 9) goes and (4, 9, 2) becomes (7, 9, 2).
        fan(a);
        if (!areJoined(a, b)) {
            return false;
        }
        for (const int face : facesOf(a)) {
            if (cornerWithVertex(obj.faces[face], b) >= 0) {
                obj.faces[face] = {};
            }
        }
        weld(a, b);
        return true;
    }

    bool collapseOntoNearest(int vertex) {
        if (!has(vertex)) {
            return false;
        }
        fan(vertex);
        // Among equally near neighbours the first one visited wins. With no face around the vertex
        // this stays `removedVertex`, which `collapse` refuses.
        int nearest = removedVertex;
        forEachNeighbour(vertex, [&](int neighbour) {
            if (neighbour != vertex &&
                (nearest == removedVertex || distance(vertex, neighbour) < distance(vertex, nearest))) {
                nearest = neighbour;
            }
        });
        return collapse(vertex, nearest);
    }

    // The two must differ, or the loop would append to the list it is walking. The dropped vertex
    // keeps its place in the array until `finish`, so no other number shifts.
    void weld(int drop, int keep) {
        for (const int face : facesOf(drop)) {
            std::ranges::replace(obj.faces[face].vertexIndexes, drop, keep);
            refreshFacePlane(obj, obj.faces[face]);
            facesAt[keep].push_back(face);
        }
        kept[drop] = false;
    }

    [[nodiscard]] float distance(int a, int b) const {
        return vectorLen(obj.vertices[a].local - obj.vertices[b].local);
    }

    vertexMapDef finish() {
        trackedVector<face3dDef> ordered;
        ordered.reserve(obj.faces.size());
        for (int face = obj.faces.empty() ? lastInOrder : 0; face != lastInOrder; face = nextFace[face]) {
            if (obj.faces[face].nbPoints() > 0) {
                ordered.push_back(std::move(obj.faces[face]));
            }
        }
        obj.faces = std::move(ordered);
        // Needs faces that name no dropped vertex, which `weld` has seen to. The edges are rebuilt
        // last, from the final faces and numbers.
        vertexMapDef newIndexOf = keepVertices(obj, kept);
        if (usable) {
            initSegObj3d(obj);
        }
        return newIndexOf;
    }

private:
    static constexpr int lastInOrder = -1;

    void enter(int face) {
        for (const int vertex : obj.faces[face].vertexIndexes) {
            facesAt[vertex].push_back(face);
        }
    }

    template <class Visit>
    void forEachNeighbour(int vertex, Visit visit) {
        for (const int index : facesOf(vertex)) {
            const face3dDef& face = obj.faces[index];
            const int corner = cornerWithVertex(face, vertex);
            visit(face.vertexIndexes[face.previousCorner(corner)]);
            visit(face.vertexIndexes[face.nextCorner(corner)]);
        }
    }

    void fan(int vertex) {
        // Walks a copy, because `enter` appends to this vertex's list.
        for (const int face : std::vector(facesOf(vertex))) {
            if (obj.faces[face].nbPoints() <= 3) {
                rotateCorners(obj.faces[face], cornerWithVertex(obj.faces[face], vertex));
                continue;
            }
            int previous = face;
            for (face3dDef& triangle : faceToTriangles(obj, std::exchange(obj.faces[face], {}), vertex)) {
                const int added = obj.nbFace();
                refreshFacePlane(obj, obj.faces.emplace_back(std::move(triangle)));
                // Links the triangle in right after the previous one. If face 1 of three is cut
                // into triangles 3 and 4, the links go from {1, 2, lastInOrder} to {1, 3,
                // lastInOrder, 4, 2}, so the order is 0, 1, 3, 4, 2, with the emptied face 1
                // skipped by `finish`.
                nextFace.push_back(std::exchange(nextFace[previous], added));
                enter(added);
                previous = added;
            }
        }
    }

    obj3dDef& obj;
    // False for a mesh that came without edges: `has` then refuses every vertex, and `finish`
    // builds no edges.
    bool usable;
    std::vector<std::vector<int>> facesAt; ///< May list faces that no longer use the vertex.
    std::vector<bool> kept;
    std::vector<int> nextFace; ///< The order that the faces will have.
};

// Finishes even after a refusal, since fanning may already have emptied faces and put their pieces
// at the end.
std::optional<vertexMapDef> finishIf(bool removed, collapser& mesh) {
    vertexMapDef newIndexOf = mesh.finish();
    return removed ? std::optional(std::move(newIndexOf)) : std::nullopt;
}

/// One walk over the edges. Collapses make new edges, which the next walk sees.
vertexMapDef removeSmallEdgesOnce(obj3dDef& obj, float minimumLength) {
    collapser mesh(obj);
    // The edge list still describes the mesh as it was before the walk, so each edge is checked
    // against the present faces.
    for (const auto [a, face1, b, face2] : obj.segments) {
        if (a != b && mesh.has(a) && mesh.has(b) && mesh.distance(a, b) < minimumLength &&
            mesh.areJoined(a, b)) {
            // Drops the end with fewer faces, or `b` when they are equal. It may land on another
            // neighbour than the other end, but only one that is at least as near.
            mesh.collapseOntoNearest(mesh.facesOf(a).size() < mesh.facesOf(b).size() ? a : b);
        }
    }
    return mesh.finish();
}

} // namespace

std::optional<vertexMapDef> removeEdge(obj3dDef& obj, int a, int b) {
    collapser mesh(obj);
    return finishIf(mesh.collapse(a, b), mesh);
}

std::optional<vertexMapDef> removeVertex(obj3dDef& obj, int vertex) {
    collapser mesh(obj);
    return finishIf(mesh.collapseOntoNearest(vertex), mesh);
}

vertexMapDef removeVertices(obj3dDef& obj, std::span<const int> vertices) {
    collapser mesh(obj);
    for (const int vertex : vertices) {
        mesh.collapseOntoNearest(vertex);
    }
    return mesh.finish();
}

vertexMapDef removeSmallEdges(obj3dDef& obj, float minimumLength) {
    vertexMapDef newIndexOf(obj.nbVertex());
    std::iota(newIndexOf.begin(), newIndexOf.end(), 0);
    // Each further walk needs the last one to have removed a vertex, so the loop ends.
    for (int countBefore = -1; countBefore != obj.nbVertex();) {
        countBefore = obj.nbVertex();
        const vertexMapDef step = removeSmallEdgesOnce(obj, minimumLength);
        for (int& index : newIndexOf) {
            // Chains the maps: 5 to 3 in one walk and 3 to 2 in the next make 5 to 2. A removed
            // vertex has no entry to look up in `step`.
            index = index == removedVertex ? removedVertex : step[index];
        }
    }
    return newIndexOf;
}

vertexMapDef obj3dMergeVertices(obj3dDef& obj, int keep, std::span<const int> drops) {
    collapser mesh(obj);
    for (const int drop : drops) {
        if (!mesh.has(keep) || !mesh.has(drop) || drop == keep) {
            continue;
        }
        // Welding two joined vertices would leave faces with the same vertex at neighbouring
        // corners; collapsing empties or reshapes those faces. Repeats in `drops` were skipped
        // above, as the vertex is gone by then.
        if (mesh.areJoined(drop, keep)) {
            mesh.collapse(drop, keep);
        } else {
            mesh.weld(drop, keep);
        }
    }
    return mesh.finish();
}

vertexMapDef obj3dMergeVertex(obj3dDef& obj, int keep, int drop) {
    return obj3dMergeVertices(obj, keep, {&drop, 1});
}

} // namespace vandrel
