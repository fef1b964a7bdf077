#include "geometry/editing/edge_finder.h"

namespace vandrel {

namespace {

/// Marks an old edge that no face has used yet.
constexpr int unusedEdge = -1;

/// As in the scan that builds the edges, so that a hub makes no long chain.
int chainOf(int low, int high) {
    return high + low / 2;
}

} // namespace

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

edgeUpdate::edgeUpdate(obj3dDef& obj)
    : edges(obj.segments), oldCount(obj.nbSeg()),
      firstInChain(oldCount == 0 ? 0 : obj.nbVertex() + obj.nbVertex() / 2, noEdge),
      nextInChain(oldCount, noEdge) {
    // Chained from the last, so that the first of equal old edges is found.
    for (int edge = oldCount - 1; edge >= 0; --edge) {
        segmentDef& old = edges[edge];
        old.face1 = unusedEdge;
        const auto [low, high] = std::minmax(old.p1, old.p2);
        if (low >= 0 && high < obj.nbVertex()) {
            nextInChain[edge] = std::exchange(firstInChain[chainOf(low, high)], edge);
        }
    }
}

void edgeUpdate::add(const face3dDef& face, int index) {
    if (oldCount == 0) {
        return;
    }
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        const auto [low, high] =
            std::minmax(face.vertexIndexes[face.previousCorner(corner)], face.vertexIndexes[corner]);
        use(low, high, index);
    }
}

void edgeUpdate::use(int low, int high, int face) {
    const int chain = chainOf(low, high);
    if (chain >= countOf(firstInChain)) {
        firstInChain.resize(chain + 1, noEdge);
    }
    int entry = firstInChain[chain];
    while (entry != noEdge && !(entry < oldCount ? edges[entry] : added[entry - oldCount]).joins(low, high)) {
        entry = nextInChain[entry];
    }
    if (entry == noEdge) {
        nextInChain.push_back(std::exchange(firstInChain[chain], oldCount + countOf(added)));
        added.push_back({.p1 = low, .face1 = face, .p2 = high, .face2 = face});
        return;
    }
    segmentDef& edge = entry < oldCount ? edges[entry] : added[entry - oldCount];
    edge.face1 = edge.face1 == unusedEdge ? face : edge.face1;
    edge.face2 = face;
}

void edgeUpdate::finish(int faceCount) {
    if (oldCount == 0) {
        return;
    }
    const auto unused =
        std::ranges::remove_if(edges, [](const segmentDef& edge) { return edge.face1 == unusedEdge; });
    edges.erase(unused.begin(), unused.end());
    const trackedVector<segmentDef> fresh = inStoredEdgeOrder(added, faceCount);
    edges.reserve(edges.size() + fresh.size());
    edges.insert(edges.end(), fresh.begin(), fresh.end());
    if (edges.size() < edges.capacity() / 2) {
        edges.shrink_to_fit();
    }
}

void updateEdges(obj3dDef& obj) {
    edgeUpdate update(obj);
    for (int face = 0; face < obj.nbFace(); ++face) {
        update.add(obj.faces[face], face);
    }
    update.finish(obj.nbFace());
}

void rebuildEdges(obj3dDef& obj) {
    if (!obj.segments.empty()) {
        initSegObj3d(obj);
    }
}

} // namespace vandrel
