/*
 * Keeps adjacency lists and cached normals, lengths and seam flags beside a mesh, so that vertices
 * can be collapsed one after another without renumbering anything. A removal only sets a flag and
 * takes the entry out of the lists; the records stay in place, so indexes hold until the final
 * compaction drops the flagged ones and renumbers the rest. Within a collapse, edges and faces go
 * before their vertex, because their records must still name it to find the lists. Normals and
 * seams are renewed afterwards by separate calls.
 */
#include "geometry/decimation/mesh_links.h"

#include "geometry/editing/face_tests.h"

#include <bit>
#include <cstdint>
#include <ranges>

namespace vandrel {
namespace {

// Keeps the order of the other entries, which decides ties between equally cheap edges. Takes out
// every copy of `entry`, and does nothing when there is none.
void unlink(linkListDef& list, int entry) {
    list.resize(static_cast<int>(std::remove(list.begin(), list.end(), entry) - list.begin()));
}

/// The lists that the remaining faces and edges call for.
std::vector<vertexLinksDef> collectLinks(const linkObj3dDef& link) {
    const obj3dDef& obj = link.obj;
    std::vector<vertexLinksDef> vertices(obj.vertices.size());
    for (int face = 0; face < obj.nbFace(); ++face) {
        if (!link.removedFaces[face]) {
            for (const int vertex : obj.faces[face].vertexIndexes) {
                vertices[vertex].faces.push_back(face);
            }
        }
    }
    // Taken in rising index, so each list ends with its newest edge. An edge whose two ends are
    // the same vertex enters that list twice.
    for (int edge = 0; edge < obj.nbSeg(); ++edge) {
        if (!link.removedEdges[edge]) {
            vertices[obj.segments[edge].p1].edges.push_back(edge);
            vertices[obj.segments[edge].p2].edges.push_back(edge);
        }
    }
    return vertices;
}

float lengthOf(const obj3dDef& obj, const segmentDef& edge) {
    return vectorLen(obj.vertices[edge.p1].local - obj.vertices[edge.p2].local);
}

// A border counts as a seam too, so one such edge is enough for `isInnerVertex` to hold its vertex
// back.
bool isSeamless(const obj3dDef& obj, const segmentDef& edge) {
    return !edge.isBorder() && face3dCompatibles(obj.faces[edge.face1], obj.faces[edge.face2]);
}

/// Gives the new index of every record that stays.
template <class T>
std::vector<int> dropRemoved(trackedVector<T>& records, const std::vector<bool>& removed) {
    // Removed records keep the value 0, which looks like a real index, so only records that stay
    // may be looked up. With the middle one of three removed the result is {0, 0, 1}.
    std::vector<int> newIndexes(records.size());
    trackedVector<T> kept;
    kept.reserve(std::ranges::count(removed, false));
    for (int index = 0; index < countOf(records); ++index) {
        if (!removed[index]) {
            newIndexes[index] = countOf(kept);
            kept.push_back(std::move(records[index]));
        }
    }
    records = std::move(kept);
    return newIndexes;
}

} // namespace

// The link refers to `obj` rather than copying it, so the mesh must outlive it. Face normals are
// copied as they stand and must be up to date beforehand.
linkObj3dDef buildLinkObj3d(obj3dDef& obj) {
    linkObj3dDef link = {.obj = obj,
                         .removedVertices = std::vector<bool>(obj.vertices.size()),
                         .removedFaces = std::vector<bool>(obj.faces.size()),
                         .removedEdges = std::vector<bool>(obj.segments.size())};
    // Reads the removal flags, which therefore have to be sized first; all of them start as false.
    link.vertices = collectLinks(link);
    link.faceNormals.reserve(obj.faces.size());
    for (const face3dDef& face : obj.faces) {
        link.faceNormals.push_back(face.normal.local);
    }
    link.seamlessEdges.reserve(obj.segments.size());
    link.edgeLengths.reserve(obj.segments.size());
    for (const segmentDef& edge : obj.segments) {
        link.seamlessEdges.push_back(isSeamless(obj, edge));
        link.edgeLengths.push_back(lengthOf(obj, edge));
    }
    return link;
}

// Both ends list the edge, so searching the shorter list is enough. Removed edges are in neither
// list and are not found.
int linkObj3dFindEdge(const linkObj3dDef& link, int a, int b) {
    const linkListDef& atA = link.vertices[a].edges;
    const linkListDef& atB = link.vertices[b].edges;
    for (const int edge : atA.size() <= atB.size() ? atA : atB) {
        if (link.obj.segments[edge].joins(a, b)) {
            return edge;
        }
    }
    return noEdge;
}

void linkObj3dRmEdge(linkObj3dDef& link, int edge) {
    link.removedEdges[edge] = true;
    unlink(link.vertices[link.obj.segments[edge].p1].edges, edge);
    unlink(link.vertices[link.obj.segments[edge].p2].edges, edge);
}

// Edges that name the face are left alone: the caller must point them to another face, as
// `removeWing` does.
void linkObj3dRmFace(linkObj3dDef& link, int face) {
    link.removedFaces[face] = true;
    for (const int vertex : link.obj.faces[face].vertexIndexes) {
        unlink(link.vertices[vertex].faces, face);
    }
}

// The edge between the two vertices and the faces holding both must be gone already, or they would
// end up naming `kept` twice. A vertex with 6 edges and 6 faces thus hands over 3 edges and 4
// faces.
void linkObj3dRmVertex(linkObj3dDef& link, int vertex, int kept) {
    link.removedVertices[vertex] = true;
    const vertexLinksDef links = std::exchange(link.vertices[vertex], {});
    // Appended backwards, so a search from the end of the kept vertex's list meets the moved
    // entries first and in their former order.
    for (const int face : links.faces | std::views::reverse) {
        std::ranges::replace(link.obj.faces[face].vertexIndexes, vertex, kept);
        link.vertices[kept].faces.push_back(face);
    }
    for (const int index : links.edges | std::views::reverse) {
        segmentDef& edge = link.obj.segments[index];
        (edge.p1 == vertex ? edge.p1 : edge.p2) = kept;
        link.edgeLengths[index] = lengthOf(link.obj, edge);
        link.vertices[kept].edges.push_back(index);
    }
}

// Renews both copies together: pricing reads the cached one, `survivesMove` the face's own.
void linkObj3dRenewNormal(linkObj3dDef& link, int face) {
    initFace3dNormal(link.obj, link.obj.faces[face]);
    link.faceNormals[face] = link.obj.faces[face].normal.local;
}

// Needed once an edge has got a different face beside it, as the kept side of a wing does.
void linkObj3dRenewSeam(linkObj3dDef& link, int edge) {
    link.seamlessEdges[edge] = isSeamless(link.obj, link.obj.segments[edge]);
}

// The fetches are hints that change no result. This one comes first, since the other two read the
// lists themselves.
void linkObj3dFetchLists(const linkObj3dDef& link, int vertex) {
    const vertexLinksDef& links = link.vertices[vertex];
    __builtin_prefetch(&links.faces);
    __builtin_prefetch(&links.edges);
    __builtin_prefetch(&link.obj.vertices[vertex]);
}

void linkObj3dFetchFan(const linkObj3dDef& link, int vertex) {
    const vertexLinksDef& links = link.vertices[vertex];
    for (const int face : links.faces) {
        __builtin_prefetch(&link.faceNormals[face]);
    }
    for (const int edge : links.edges) {
        __builtin_prefetch(&link.obj.segments[edge]);
        __builtin_prefetch(&link.edgeLengths[edge]);
    }
}

void linkObj3dFetchFaces(const linkObj3dDef& link, int vertex) {
    for (const int index : link.vertices[vertex].faces) {
        const face3dDef& face = link.obj.faces[index];
        __builtin_prefetch(&face.vertexIndexes);
        __builtin_prefetch(&face.normal);
    }
}

// Compares the link with one collected afresh. The order within lists is ignored, as collapses
// append out of index order.
bool linkObj3dCheck(const linkObj3dDef& link) {
    const std::vector<vertexLinksDef> expected = collectLinks(link);
    const auto namesRemovedFace = [&](int edge) {
        const segmentDef& segment = link.obj.segments[edge];
        return link.removedFaces[segment.face1] || link.removedFaces[segment.face2];
    };
    const auto normalIsFresh = [&](int face) {
        return link.removedFaces[face] || link.faceNormals[face] == link.obj.faces[face].normal.local;
    };
    const auto edgeIsFresh = [&](int edge) {
        const segmentDef& segment = link.obj.segments[edge];
        // Lengths are compared by their bits, so that one that is not a number still matches
        // itself.
        return link.removedEdges[edge] || (link.seamlessEdges[edge] == isSeamless(link.obj, segment) &&
                                           std::bit_cast<std::uint32_t>(link.edgeLengths[edge]) ==
                                               std::bit_cast<std::uint32_t>(lengthOf(link.obj, segment)));
    };
    return std::ranges::all_of(std::views::iota(0, link.obj.nbFace()), normalIsFresh) &&
           std::ranges::all_of(std::views::iota(0, link.obj.nbSeg()), edgeIsFresh) &&
           std::ranges::all_of(std::views::iota(0, link.obj.nbVertex()), [&](int vertex) {
               const auto& [faces, edges] = link.vertices[vertex];
               return std::ranges::is_permutation(faces, expected[vertex].faces) &&
                      std::ranges::is_permutation(edges, expected[vertex].edges) &&
                      std::ranges::none_of(edges, namesRemovedFace) &&
                      (!link.removedVertices[vertex] || (faces.empty() && edges.empty()));
           });
}

// Uses up the link, whose indexes mean nothing afterwards; the result is left in the mesh it
// refers to.
void linkObj3dCompact(linkObj3dDef link) {
    obj3dDef& obj = link.obj;
    const std::vector<int> newVertex = dropRemoved(obj.vertices, link.removedVertices);
    const std::vector<int> newFace = dropRemoved(obj.faces, link.removedFaces);
    dropRemoved(obj.segments, link.removedEdges);
    for (face3dDef& face : obj.faces) {
        for (int& vertex : face.vertexIndexes) {
            // Safe from the 0 of removed records because `linkObj3dRmVertex` has already renamed
            // the corners. With vertex 2 of five removed, corners 1, 3, 4 become 1, 2, 3.
            vertex = newVertex[vertex];
        }
    }
    for (segmentDef& edge : obj.segments) {
        edge = {.p1 = newVertex[edge.p1],
                .face1 = newFace[edge.face1],
                .p2 = newVertex[edge.p2],
                .face2 = newFace[edge.face2]};
    }
}

} // namespace vandrel
