/*
 * Keeps the part of a mesh on the side a plane's normal points to and caps the openings. Each
 * source vertex is first labelled below, above or on the plane, and later steps decide by these
 * labels, so neighbouring faces agree on what was cut. The cutter runs over the edges, then over
 * the faces, which gather the sides lying in the plane for the caps. A local cut differs only in
 * its labelling, for which the flood search can supply the edges.
 */
#include "geometry/operations/plane_cut.h"

#include "geometry/builders/assembly.h"
#include "geometry/editing/convex_split.h"
#include "geometry/operations/cut_caps.h"

#include <map>

namespace vandrel {
namespace {

enum class planeSide : std::uint8_t { below, above, on };

// Anything within 0.01 of the plane counts as on it, so a near miss reuses the vertex instead of
// leaving a sliver.
planeSide vertexPlaneSide(const plane3dDef& plane, const point3dDef& vertex) {
    constexpr float epsilon = 0.01F;
    const float distance = plane.distanceTo(vertex.local);
    return distance > epsilon ? planeSide::above : distance < -epsilon ? planeSide::below : planeSide::on;
}

// Serves for one cut: `cut` moves the mesh and the vertex map out. The source is held by reference
// and must outlive the cutter.
class planeCutter {
public:
    planeCutter(const obj3dDef& source, const plane3dDef& plane, std::vector<planeSide> sides)
        : source(source), plane(plane), sides(std::move(sides)), vertexMap(source.nbVertex(), removedVertex) {
    }

    cutMeshDef cut() {
        result->vertices.reserve(keptVertexBound());
        // The edges decide how the result's vertices are numbered.
        for (const segmentDef& edge : source.segments) {
            planeCutEdge(edge.p1, edge.p2);
        }
        result->faces.reserve(source.faces.size());
        for (const face3dDef& face : source.faces) {
            planeCutFace(face);
        }
        // The sides name vertices of the result, so capping waits until the faces are cut. A
        // closing side comes from a source face, so `faces[0]` exists here.
        if (!closingSides.empty()) {
            for (face3dDef& cap :
                 planeCutCloseLoops(*result, closingSides, plane.normal, source.faces[0].material)) {
                initFace3dNormal(*result, result->faces.emplace_back(std::move(cap)));
            }
        }
        // Puts the caps ahead of the kept faces. Edges refer to faces by index, so they are built
        // after this.
        std::ranges::reverse(result->faces);
        // Each face got its plane as it was made, while its corners were at hand.
        initObj3dBoundingSphere(*result);
        initSegObj3d(*result);
        return {.mesh = std::move(result), .vertexMap = std::move(vertexMap)};
    }

private:
    struct cutCornerDef {
        int vertex;
        bool inPlane;
        vector3dDef position;
    };

    /// At least the vertices that the result will have, so that they are never moved as they grow.
    [[nodiscard]] std::size_t keptVertexBound() const {
        const auto kept =
            std::ranges::count_if(sides, [](planeSide side) { return side != planeSide::below; });
        const auto crossing = std::ranges::count_if(
            source.segments, [&](const segmentDef& edge) { return crosses(edge.p1, edge.p2); });
        return static_cast<std::size_t>(kept + crossing);
    }

    // Strictly opposite sides only: an end on the plane is already the meeting point and needs no
    // new vertex.
    [[nodiscard]] bool crosses(int a, int b) const {
        return sides[a] != sides[b] && sides[a] != planeSide::on && sides[b] != planeSide::on;
    }

    [[nodiscard]] int countOn(const face3dDef& face, planeSide side) const {
        return static_cast<int>(
            std::ranges::count(face.vertexIndexes, side, [&](int vertex) { return sides[vertex]; }));
    }

    int keptVertex(int vertex) {
        if (vertexMap[vertex] == removedVertex) {
            vertexMap[vertex] = result->addVertex(source.vertices[vertex].local);
        }
        return vertexMap[vertex];
    }

    int crossingVertex(int a, int b) {
        // The ordered pair lets both directions of an edge, and so the faces on either side of it,
        // share one vertex. The current vertex count is the index that the added vertex will get.
        const auto [entry, isNew] = crossings.try_emplace(std::minmax(a, b), result->nbVertex());
        if (isNew) {
            const vector3dDef from = source.vertices[a].local;
            const vector3dDef to = source.vertices[b].local;
            // From distance -1 to distance 3, t is 1 / 4. The clamp holds the point between the
            // ends even if one was labelled above without being measured, as `segListPlaneCut`
            // does.
            const float t = -plane.distanceTo(from) / vectorDot(plane.normal, to - from);
            result->addVertex(vectorLerp(from, to, t > 0 ? std::min(t, 1.0F) : 0));
        }
        return entry->second;
    }

    void planeCutEdge(int a, int b) {
        for (const int end : {a, b}) {
            if (sides[end] != planeSide::below) {
                keptVertex(end);
            }
        }
        if (crosses(a, b)) {
            crossingVertex(a, b);
        }
    }

    /// Whether the face meets the plane more than twice, so that its kept part could fall into several.
    [[nodiscard]] bool meetsPlaneOften(const face3dDef& face) const {
        // A square cut across meets the plane twice; an upright U is crossed four times and leaves
        // two separate parts. A face with no corner below loses nothing and stays whole.
        int meetings = countOn(face, planeSide::on);
        for (int corner = 0; corner < face.nbPoints(); ++corner) {
            meetings +=
                crosses(face.vertexIndexes[corner], face.vertexIndexes[face.nextCorner(corner)]) ? 1 : 0;
        }
        return meetings > 2 && countOn(face, planeSide::below) > 0;
    }

    void planeCutFace(const face3dDef& face) {
        if (!meetsPlaneOften(face)) {
            keepUpperPart(face);
            return;
        }
        for (const face3dDef& piece : convexPiecesOf(source, face)) {
            keepUpperPart(piece);
        }
    }

    void keepUpperPart(const face3dDef& face) {
        // `addKeptFace` relies on a start above the plane. Faces without such a corner are
        // dropped, including those wholly in the plane.
        const int* start = std::ranges::find(face.vertexIndexes, planeSide::above,
                                             [&](int vertex) { return sides[vertex]; });
        if (start == face.vertexIndexes.end()) {
            return;
        }
        inlineVector<cutCornerDef, 8> corners;
        auto corner = static_cast<int>(start - face.vertexIndexes.begin());
        // For a square with A and B above, C and D below, the walk gives A, B, the crossing on BC
        // and the crossing on DA.
        for (int step = 0; step < face.nbPoints(); ++step, corner = face.nextCorner(corner)) {
            const int here = face.vertexIndexes[corner];
            const int next = face.vertexIndexes[face.nextCorner(corner)];
            // The positions are read in the source's order, which keeps them near one another in memory.
            if (sides[here] != planeSide::below) {
                corners.push_back(
                    {keptVertex(here), sides[here] == planeSide::on, source.vertices[here].local});
            }
            if (crosses(here, next)) {
                const int crossing = crossingVertex(here, next);
                corners.push_back({crossing, true, result->vertices[crossing].local});
            }
        }
        if (corners.size() >= 3) {
            addKeptFace(face, corners);
        }
    }

    /// The first corner lies above the plane.
    void addKeptFace(const face3dDef& model, std::span<const cutCornerDef> corners) {
        face3dDef& kept = result->faces.emplace_back(face3dDef{.material = model.material, .D = model.D});
        inlineVector<vector3dDef, 8> positions;
        for (int corner = 0; corner < countOf(corners); ++corner) {
            kept.vertexIndexes.push_back(corners[corner].vertex);
            positions.push_back(corners[corner].position);
            // The first corner is not in the plane, so the test stops before reading index -1, and
            // no closing side can run from the last corner to the first. In the square above, the
            // side joins the two crossings.
            if (corners[corner].inPlane && corners[corner - 1].inPlane) {
                closingSides.emplace_back(corners[corner - 1].vertex, corners[corner].vertex);
            }
        }
        initFace3dNormal(positions, kept);
    }

    const obj3dDef& source;
    plane3dDef plane;
    std::vector<planeSide> sides;
    vertexMapDef vertexMap;
    obj3dPtr result = newObj3d();
    std::map<std::pair<int, int>, int> crossings; ///< The new vertex between two of the source.
    // Follows the corner order of the kept faces, which the caps are turned against.
    std::vector<faceSideDef> closingSides;
};

} // namespace

cutMeshDef obj3dPlaneCut(const obj3dDef& source, const plane3dDef& plane) {
    std::vector<planeSide> sides(source.nbVertex());
    std::ranges::transform(source.vertices, sides.begin(),
                           [&](const point3dDef& vertex) { return vertexPlaneSide(plane, vertex); });
    return planeCutter(source, plane, std::move(sides)).cut();
}

// Vertices outside the list count as above wherever they lie, so distant parts beyond the plane
// survive.
cutMeshDef segListPlaneCut(const obj3dDef& source, std::span<const int> edges, const plane3dDef& plane) {
    std::vector<planeSide> sides(source.nbVertex(), planeSide::above);
    for (const int edge : edges) {
        for (const int end : {source.segments[edge].p1, source.segments[edge].p2}) {
            sides[end] = vertexPlaneSide(plane, source.vertices[end]);
        }
    }
    return planeCutter(source, plane, std::move(sides)).cut();
}

// Floods along the edges from the start vertices, which are not tested themselves, and goes on
// from each end that is not above. Edges leading to an end above are listed too, so that
// `segListPlaneCut` measures both ends.
std::vector<int> planeSegList(const obj3dDef& obj, const plane3dDef& plane,
                              std::span<const int> startVertices) {
    std::vector<std::vector<int>> edgesAt(obj.nbVertex());
    for (int edge = 0; edge < obj.nbSeg(); ++edge) {
        edgesAt[obj.segments[edge].p1].push_back(edge);
        edgesAt[obj.segments[edge].p2].push_back(edge);
    }
    std::vector<int> found;
    std::vector<bool> isFound(obj.nbSeg());
    std::vector<int> pending(startVertices.begin(), startVertices.end());
    while (!pending.empty()) {
        const int vertex = pending.back();
        pending.pop_back();
        // Emptying the list means that a vertex pending twice does nothing the second time.
        for (const int edge : std::exchange(edgesAt[vertex], {})) {
            if (isFound[edge]) {
                continue;
            }
            isFound[edge] = true;
            found.push_back(edge);
            const int otherEnd = obj.segments[edge].p1 + obj.segments[edge].p2 - vertex;
            if (vertexPlaneSide(plane, obj.vertices[otherEnd]) != planeSide::above) {
                pending.push_back(otherEnd);
            }
        }
    }
    return found;
}

} // namespace vandrel
