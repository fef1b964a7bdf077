#include "geometry/editing/edge_finder.h"

namespace vandrel {

int findEdge(const obj3dDef& obj, int a, int b) {
    const auto found =
        std::ranges::find_if(obj.segments, [&](const segmentDef& edge) { return edge.joins(a, b); });
    return found == obj.segments.end() ? noEdge : static_cast<int>(found - obj.segments.begin());
}

edgeFinder::edgeFinder(std::span<const segmentDef> edges, int vertexCount)
    : edges(edges), firstAtVertex(vertexCount, noEdge), nextInChain(edges.size()) {
    for (int edge = countOf(edges) - 1; edge >= 0; --edge) {
        nextInChain[edge] = std::exchange(firstAtVertex[std::max(edges[edge].p1, edges[edge].p2)], edge);
    }
}

int edgeFinder::find(int a, int b) const {
    const int larger = std::max(a, b);
    int edge = larger < countOf(firstAtVertex) ? firstAtVertex[larger] : noEdge;
    while (edge != noEdge && !edges[edge].joins(a, b)) {
        edge = nextInChain[edge];
    }
    return edge;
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
