#include "geometry/editing/edge_finder.h"

#include <numeric>

namespace vandrel {

int findEdge(const obj3dDef& obj, int a, int b) {
    const auto found =
        std::ranges::find_if(obj.segments, [&](const segmentDef& edge) { return edge.joins(a, b); });
    return found == obj.segments.end() ? noEdge : static_cast<int>(found - obj.segments.begin());
}

edgeFinder::edgeFinder(std::span<const segmentDef> edges, int vertexCount)
    : startAtVertex(std::max(vertexCount, 0) + 1) {
    for (const segmentDef& edge : edges) {
        if (const int larger = std::max(edge.p1, edge.p2); isVertex(larger)) {
            ++startAtVertex[larger];
        }
    }
    std::partial_sum(startAtVertex.begin(), startAtVertex.end(), startAtVertex.begin());
    // Filled from the back, so that each vertex's run rises and the first of twin edges is the one found.
    ends.resize(startAtVertex.back());
    for (int edge = countOf(edges) - 1; edge >= 0; --edge) {
        const auto [smaller, larger] = std::minmax(edges[edge].p1, edges[edge].p2);
        if (isVertex(larger)) {
            ends[--startAtVertex[larger]] = {.smaller = smaller, .edge = edge};
        }
    }
}

bool edgeFinder::isVertex(int vertex) const {
    return vertex >= 0 && vertex < countOf(startAtVertex) - 1;
}

int edgeFinder::find(int a, int b) const {
    const auto [smaller, larger] = std::minmax(a, b);
    if (!isVertex(larger)) {
        return noEdge;
    }
    for (int end = startAtVertex[larger]; end < startAtVertex[larger + 1]; ++end) {
        if (ends[end].smaller == smaller) {
            return ends[end].edge;
        }
    }
    return noEdge;
}

void updateEdges(obj3dDef& obj) {
    if (obj.segments.empty()) {
        return;
    }
    const trackedVector<segmentDef> fresh = makeSegFaces3d(obj.faces);
    const edgeFinder finder(fresh, obj.nbVertex());
    std::vector<bool> placed(fresh.size());
    trackedVector<segmentDef> edges;
    edges.reserve(fresh.size());
    for (const segmentDef& old : obj.segments) {
        const int match = finder.find(old.p1, old.p2);
        if (match != noEdge && !placed[match]) {
            placed[match] = true;
            edges.push_back(
                {.p1 = old.p1, .face1 = fresh[match].face1, .p2 = old.p2, .face2 = fresh[match].face2});
        }
    }
    for (int edge = 0; edge < countOf(fresh); ++edge) {
        if (!placed[edge]) {
            edges.push_back(fresh[edge]);
        }
    }
    obj.segments = std::move(edges);
}

void rebuildEdges(obj3dDef& obj) {
    if (!obj.segments.empty()) {
        initSegObj3d(obj);
    }
}

} // namespace vandrel
