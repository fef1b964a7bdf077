#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

constexpr int noEdge = -1;

/// The first edge that joins two vertices, by one scan, or `noEdge`.
[[nodiscard]] int findEdge(const obj3dDef& obj, int a, int b);

/// The same for many questions, about the edges as they were when it was made.
class edgeFinder {
public:
    edgeFinder(std::span<const segmentDef> edges, int vertexCount);

    [[nodiscard]] int find(int a, int b) const;

private:
    struct endDef {
        int smaller;
        int edge;
    };

    [[nodiscard]] bool isVertex(int vertex) const;

    // The edges are listed at their larger vertex, each vertex's run in one place: a question reads a few
    // neighbouring entries instead of following a chain through the whole mesh.
    trackedVector<int> startAtVertex; ///< Into `ends`, with the end of the last run after the vertices.
    trackedVector<endDef> ends;
};

/// Brings the edges up to date while the faces are written anew, one after another, once every vertex that
/// they use is in. A mesh without edges stays without.
class edgeUpdate {
public:
    /// `newEdges` is about as many edges as the faces may add, to make room for at once.
    explicit edgeUpdate(obj3dDef& obj, int newEdges = 0);

    /// The face that now stands at `index`, in the order of the indices.
    void add(const face3dDef& face, int index);

    /// After the last of `faceCount` faces: the edges that remain keep their order and direction, and new
    /// ones follow.
    void finish(int faceCount);

private:
    /// Chains depend on both ends of their edges.
    struct chainDef {
        int start = 0; ///< Of its run of `known`.
        int firstAdded = noEdge;
    };

    void use(int low, int high, int face);

    trackedVector<segmentDef>& edges;
    // Bulk arrays, so that a large mesh's are not filled page by small page.
    trackedVector<chainDef> chains;  ///< In one array, which is large enough for large pages.
    trackedVector<segmentDef> known; ///< The old edges, smaller end first, by chain and then by index.
    trackedVector<int> knownAt;      ///< For each old edge, where it is in `known`, or `noEdge`.
    trackedVector<int> nextAdded;
    trackedVector<segmentDef> added; ///< In the order of first use.
};

/// Builds the edges afresh if the mesh has any.
void rebuildEdges(obj3dDef& obj);

} // namespace vandrel
