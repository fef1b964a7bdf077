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

/// Brings the edges up to date after faces have changed: those that remain keep their order and direction,
/// and new ones follow. A mesh without edges stays without.
void updateEdges(obj3dDef& obj);

/// Builds the edges afresh if the mesh has any.
void rebuildEdges(obj3dDef& obj);

} // namespace vandrel
