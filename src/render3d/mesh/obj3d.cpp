#include "render3d/mesh/obj3d.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace vandrel {
namespace {

/// `positionOf(corner)` gives the position of a corner of `face`.
template <class PositionOf>
void normalizePlane(face3dDef& face, PositionOf positionOf) {
    if (face.normal.local == vector3dDef{} || face.nbPoints() == 0) {
        return;
    }
    vector3dDef sum;
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        sum += positionOf(corner);
    }
    face.normal.local = vectorNorm(face.normal.local);
    const float distance = vectorDot(sum, face.normal.local) / static_cast<float>(face.nbPoints());
    // Huge coordinates overflow the sums; such a face counts as one without area.
    if (std::isfinite(distance)) {
        face.D = distance;
    } else {
        face.normal.local = {};
    }
}

// Newell's method, which also gives a fair normal for a warped face. The corners are taken from the first
// one: sums of coordinates far from the origin would leave nothing of a small face's normal in a float.
template <class PositionOf>
void initFacePlane(face3dDef& face, PositionOf positionOf) {
    vector3dDef normal;
    const vector3dDef first = face.nbPoints() > 0 ? positionOf(0) : vector3dDef{};
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        const vector3dDef c = positionOf(corner) - first;
        const vector3dDef d = positionOf(face.nextCorner(corner)) - first;
        normal += {(c.y - d.y) * (c.z + d.z), (c.z - d.z) * (c.x + d.x), (c.x - d.x) * (c.y + d.y)};
    }
    face.normal.local = normal;
    normalizePlane(face, positionOf);
}

float squaredDistance(vector3dDef a, vector3dDef b) {
    return vectorDot(a - b, a - b);
}

/// Of the three pairs of vertices that are extreme along an axis, the one farthest apart.
extent3dDef widestExtremePair(std::span<const point3dDef> vertices) {
    std::array<extent3dDef, 3> pairs;
    pairs.fill({vertices[0].local, vertices[0].local});
    for (const point3dDef& vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            if (vertex.local[axis] < pairs[axis].min[axis]) {
                pairs[axis].min = vertex.local;
            }
            if (vertex.local[axis] > pairs[axis].max[axis]) {
                pairs[axis].max = vertex.local;
            }
        }
    }
    return std::ranges::max(pairs, {},
                            [](const extent3dDef& pair) { return squaredDistance(pair.max, pair.min); });
}

/// Ritter's method: start from the widest pair, then grow toward every vertex left outside.
boundingSphereDef enclosingSphere(std::span<const point3dDef> vertices) {
    const extent3dDef pair = widestExtremePair(vertices);
    vector3dDef center = (pair.min + pair.max) / 2;
    float squaredRadius = squaredDistance(pair.max, center);
    float radius = std::sqrt(squaredRadius);
    for (const point3dDef& vertex : vertices) {
        const float squared = squaredDistance(vertex.local, center);
        if (squared > squaredRadius) {
            const float distance = std::sqrt(squared);
            radius = (radius + distance) / 2;
            squaredRadius = radius * radius;
            center = (center * radius + vertex.local * (distance - radius)) / distance;
        }
    }
    return {.center = {.local = center}, .radius = radius};
}

/// The edges in the order in which the faces first use them. Calls `beforeFace(index)` as it goes.
/// `vertexCount` only sizes the arrays; it may be 0 when unknown.
template <class BeforeFace>
trackedVector<segmentDef> edgesByFirstUse(std::span<const face3dDef> faces, int vertexCount,
                                          BeforeFace beforeFace) {
    // An edge's chain depends on both its ends, so that a hub (a pole, an apex) makes no long chain, while
    // neighbouring edges still lie close together in memory. The arrays are tracked, which gives large ones
    // huge pages: on a million faces, faults of small pages would cost more than finding the edges.
    constexpr int endOfChain = -1;
    trackedVector<int> firstInChain(vertexCount + vertexCount / 2, endOfChain);
    trackedVector<int> nextInChain;
    trackedVector<segmentDef> edges;
    // By Euler's formula a surface has about as many edges as vertices and faces together: a little fewer
    // for each piece, more for each handle. Two a face would be too few for a grid, whose edges would then
    // all move once near the end.
    const std::size_t edgeGuess = std::max(2 * faces.size(), faces.size() + vertexCount);
    edges.reserve(edgeGuess);
    nextInChain.reserve(edgeGuess);
    for (int index = 0; index < countOf(faces); ++index) {
        beforeFace(index);
        const face3dDef& face = faces[index];
        for (int corner = 0; corner < face.nbPoints(); ++corner) {
            const auto [p1, p2] =
                std::minmax(face.vertexIndexes[face.previousCorner(corner)], face.vertexIndexes[corner]);
            const int chain = p2 + p1 / 2;
            if (chain >= countOf(firstInChain)) {
                firstInChain.resize(chain + 1, endOfChain);
            }
            int edge = firstInChain[chain];
            while (edge != endOfChain && (edges[edge].p1 != p1 || edges[edge].p2 != p2)) {
                edge = nextInChain[edge];
            }
            if (edge == endOfChain) {
                nextInChain.push_back(std::exchange(firstInChain[chain], countOf(edges)));
                edges.push_back({.p1 = p1, .face1 = index, .p2 = p2, .face2 = index});
            } else {
                edges[edge].face2 = index;
            }
        }
    }
    return edges;
}

trackedVector<segmentDef> inStoredOrder(const trackedVector<segmentDef>& edges, int faceCount) {
    trackedVector<segmentDef> ordered(edges.size());
    putInStoredEdgeOrder(edges, faceCount, ordered);
    return ordered;
}

} // namespace

obj3dPtr newObj3d(callSite where) {
    return newRecord(obj3dDef{}, where);
}

obj3dPtr dupObj3d(const obj3dDef& obj, callSite where) {
    return newRecord(obj, where);
}

void initFace3dNormal(const obj3dDef& obj, face3dDef& face) {
    initFacePlane(face, [&](int corner) { return obj.cornerPosition(face, corner); });
}

void initFace3dNormal(std::span<const vector3dDef> cornerPositions, face3dDef& face) {
    initFacePlane(face, [&](int corner) { return cornerPositions[corner]; });
}

void initFace3dD(obj3dDef& obj) {
    for (face3dDef& face : obj.faces) {
        normalizePlane(face, [&](int corner) { return obj.cornerPosition(face, corner); });
    }
}

void initObj3dNormal(obj3dDef& obj) {
    for (face3dDef& face : obj.faces) {
        initFace3dNormal(obj, face);
    }
}

void initObj3dBoundingSphere(obj3dDef& obj) {
    obj.bounds = {obj.vertices.empty() ? boundingSphereDef{} : enclosingSphere(obj.vertices)};
}

void initObj3d(obj3dDef& obj) {
    initObj3dNormal(obj);
    initObj3dBoundingSphere(obj);
    obj.segments = trackedVector<segmentDef>();
}

void initSegObj3d(obj3dDef& obj, const progressFunc& progress) {
    // Finding the edges counts as three quarters of the work, ordering them as the last.
    const std::int64_t faceTotal = std::max<std::int64_t>((obj.nbFace() - std::int64_t{1}) * 4 / 3, 1);
    const auto edges =
        edgesByFirstUse(obj.faces, obj.nbVertex(), [&](int face) { progress(face, faceTotal); });
    obj.segments = inStoredOrder(edges, obj.nbFace());
    const std::int64_t edgeCount = obj.nbSeg();
    for (int edge = 1; edge <= edgeCount; ++edge) {
        progress(edge + 3 * edgeCount, 4 * edgeCount);
    }
}

/// The stored order: by (p1 + p2) modulo one bucket for every five faces, the newest first in a bucket.
void putInStoredEdgeOrder(std::span<const segmentDef> edges, int faceCount, std::span<segmentDef> ordered) {
    const int bucketCount = faceCount / 5 + 1;
    const auto bucketOf = [&](const segmentDef& edge) { return (edge.p1 + edge.p2) % bucketCount; };
    std::vector<int> bucketEnds(bucketCount);
    for (const segmentDef& edge : edges) {
        ++bucketEnds[bucketOf(edge)];
    }
    std::partial_sum(bucketEnds.begin(), bucketEnds.end(), bucketEnds.begin());
    for (const segmentDef& edge : edges) {
        ordered[--bucketEnds[bucketOf(edge)]] = edge;
    }
}

trackedVector<segmentDef> makeSegFaces3d(std::span<const face3dDef> faces, const progressFunc& progress) {
    const int faceCount = countOf(faces);
    return inStoredOrder(edgesByFirstUse(faces, 0, [&](int face) { progress(face, faceCount - 1); }),
                         faceCount);
}

extent3dDef obj3dExtent(const obj3dDef& obj) {
    if (obj.vertices.empty()) {
        return {};
    }
    extent3dDef extent = {obj.vertices[0].local, obj.vertices[0].local};
    for (const point3dDef& vertex : obj.vertices) {
        extent = {vectorMin(extent.min, vertex.local), vectorMax(extent.max, vertex.local)};
    }
    return extent;
}

bool obj3dWithinReach(const obj3dDef& obj) {
    return std::ranges::all_of(obj.vertices,
                               [](const point3dDef& vertex) { return positionFits(vertex.local); });
}

vector3dDef obj3dBarycentre(const obj3dDef& obj) {
    vector3dDef sum;
    for (const point3dDef& vertex : obj.vertices) {
        sum += vertex.local;
    }
    return obj.vertices.empty() ? sum : sum / static_cast<float>(obj.nbVertex());
}

void transformObject(obj3dDef& obj, const matrix3dDef& m) {
    for (point3dDef& vertex : obj.vertices) {
        vertex.local = pointTransform(vertex.local, m);
    }
    for (point3dDef& normal : obj.normals) {
        normal.local = vectorNorm(vectorTransform(normal.local, m));
    }
    initObj3dNormal(obj);
    initObj3dBoundingSphere(obj);
}

} // namespace vandrel
