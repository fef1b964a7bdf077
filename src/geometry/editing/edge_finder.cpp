#include "geometry/editing/edge_finder.h"

#include <numeric>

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

// The old edges are sorted by chain, so that faces in the order of their vertices find them close together.
edgeUpdate::edgeUpdate(obj3dDef& obj, int newEdges) : edges(obj.segments), knownAt(edges.size(), noEdge) {
    if (edges.empty()) {
        return;
    }
    added.reserve(newEdges);
    nextAdded.reserve(newEdges);
    const int vertexCount = obj.nbVertex();
    const auto chainOfOld = [&](const segmentDef& edge) {
        const auto [low, high] = std::minmax(edge.p1, edge.p2);
        return low >= 0 && high < vertexCount ? chainOf(low, high) : noEdge;
    };
    chains.resize(vertexCount + vertexCount / 2);
    for (const segmentDef& edge : edges) {
        if (const int chain = chainOfOld(edge); chain != noEdge) {
            ++chains[chain].start;
        }
    }
    int end = 0;
    for (chainDef& chain : chains) {
        end = chain.start += end;
    }
    known.resize(end);
    // From the last, so that each chain holds its edges by index and the first of equal ones is found.
    for (int edge = countOf(edges) - 1; edge >= 0; --edge) {
        if (const int chain = chainOfOld(edges[edge]); chain != noEdge) {
            knownAt[edge] = --chains[chain].start;
            known[knownAt[edge]] = {.p1 = std::min(edges[edge].p1, edges[edge].p2),
                                    .face1 = unusedEdge,
                                    .p2 = std::max(edges[edge].p1, edges[edge].p2),
                                    .face2 = unusedEdge};
        }
    }
}

void edgeUpdate::add(const face3dDef& face, int index) {
    if (edges.empty()) {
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
    if (chain >= countOf(chains)) {
        // A vertex that the mesh did not have: no old edge ends there.
        chains.resize(chain + 1, {.start = countOf(known)});
    }
    const int end = chain + 1 < countOf(chains) ? chains[chain + 1].start : countOf(known);
    for (int slot = chains[chain].start; slot < end; ++slot) {
        segmentDef& edge = known[slot];
        if (edge.p1 == low && edge.p2 == high) {
            edge.face1 = edge.face1 == unusedEdge ? face : edge.face1;
            edge.face2 = face;
            return;
        }
    }
    int entry = chains[chain].firstAdded;
    while (entry != noEdge && (added[entry].p1 != low || added[entry].p2 != high)) {
        entry = nextAdded[entry];
    }
    if (entry == noEdge) {
        nextAdded.push_back(std::exchange(chains[chain].firstAdded, countOf(added)));
        added.push_back({.p1 = low, .face1 = face, .p2 = high, .face2 = face});
    } else {
        added[entry].face2 = face;
    }
}

void edgeUpdate::finish(int faceCount) {
    if (edges.empty()) {
        return;
    }
    // Where the edges grow, the kept ones go straight into the larger array.
    const bool grows = edges.size() + added.size() > edges.capacity();
    trackedVector<segmentDef> larger;
    if (grows) {
        larger.reserve(edges.size() + added.size());
    }
    int kept = 0;
    for (int edge = 0; edge < countOf(edges); ++edge) {
        const int slot = knownAt[edge];
        if (slot != noEdge && known[slot].face1 != unusedEdge) {
            const segmentDef keptEdge = {.p1 = edges[edge].p1,
                                         .face1 = known[slot].face1,
                                         .p2 = edges[edge].p2,
                                         .face2 = known[slot].face2};
            if (grows) {
                larger.push_back(keptEdge);
            } else {
                edges[kept] = keptEdge;
            }
            ++kept;
        }
    }
    if (grows) {
        edges = std::move(larger);
    }
    edges.resize(kept + added.size());
    putInStoredEdgeOrder(added, faceCount, std::span(edges).subspan(kept));
    if (edges.size() < edges.capacity() / 2) {
        edges.shrink_to_fit();
    }
}

void rebuildEdges(obj3dDef& obj) {
    if (!obj.segments.empty()) {
        initSegObj3d(obj);
    }
}

} // namespace vandrel
