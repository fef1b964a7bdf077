/*
 * Divides a face into the regions that drawn edges cut out of it. Sides and edges become steps in
 * both directions, laid out flat in one graph; loose ends are removed, and from each remaining
 * step a walk that turns as far left as it can traces the region on its left. Loops with positive
 * area become pieces, while the loop around the outside runs the other way and is dropped.
 */
#include "geometry/editing/face_loops.h"

#include "geometry/queries/tests_2d.h"
#include "geometry/queries/tests_3d.h"

#include <map>
#include <numbers>
#include <set>

namespace vandrel {
namespace {

struct graphPointDef {
    point2dDef position;
    std::set<int> neighbours;
};

/// The outline and the drawn edges laid out flat, by vertex, with the outline running counter-clockwise.
using faceGraphDef = std::map<int, graphPointDef>;
using stepDef = std::pair<int, int>;
using loopDef = std::vector<int>;

// The unit square gives 2. A clockwise loop gives a negative sum and an empty one 0.
double doubleArea(const faceGraphDef& graph, std::span<const int> loop) {
    double area = 0;
    for (std::size_t index = 0; index < loop.size(); ++index) {
        area += cross2d(graph.at(loop[index]).position, graph.at(loop[(index + 1) % loop.size()]).position);
    }
    return area;
}

faceGraphDef layOut(const obj3dDef& obj, const face3dDef& face, std::span<const stepDef> steps) {
    faceGraphDef graph;
    for (const auto& [from, to] : steps) {
        graph[from].position = flattenedPoint(obj, face, obj.vertices[from].local);
        if (from != to) {
            graph[from].neighbours.insert(to);
        }
    }
    // Mirroring makes the outline counter-clockwise, so that loops with positive area later wind
    // like the face itself.
    if (doubleArea(graph, face.vertexIndexes) < 0) {
        for (auto& [vertex, point] : graph) {
            point.position.x = -point.position.x;
        }
    }
    return graph;
}

void removeDanglingEdges(faceGraphDef& graph) {
    for (const auto& entry : graph) {
        // Removing one end can leave the next vertex loose, so the walk follows the chain back.
        // Vertices stay in the map without neighbours, which keeps the iteration and later lookups
        // valid.
        for (int end = entry.first; graph.at(end).neighbours.size() == 1;) {
            const int next = *graph.at(end).neighbours.begin();
            graph.at(end).neighbours.clear();
            graph.at(next).neighbours.erase(end);
            end = next;
        }
    }
}

/// The neighbour of `to` that turns most to the left after the step from `from`.
int leftmostNeighbour(const faceGraphDef& graph, int from, int to) {
    const graphPointDef& here = graph.at(to);
    const point2dDef heading = here.position - graph.at(from).position;
    return std::ranges::max(here.neighbours, {}, [&](int neighbour) {
        const point2dDef onward = graph.at(neighbour).position - here.position;
        const double turn = std::atan2(cross2d(heading, onward), dot2d(heading, onward));
        // atan2 gives no less than -pi, so going straight back is the last choice. Heading east,
        // north scores pi/2 and south -pi/2.
        return neighbour == from ? -2 * std::numbers::pi : turn;
    });
}

/// The loop that has `first` as a step and its region on the left. Empty when a step of it was taken before.
loopDef ed3ddrawFaceSearchFace(const faceGraphDef& graph, stepDef first, std::set<stepDef>& taken) {
    loopDef loop;
    stepDef step = first;
    while (taken.insert(step).second) {
        loop.push_back(step.second);
        step = {step.second, leftmostNeighbour(graph, step.first, step.second)};
    }
    // `taken` is shared by all walks, so a region is traced once although each of its sides comes
    // up as a first step. A first step taken before leaves `loop` empty.
    return step == first ? loop : loopDef();
}

/// Each side of the face and each edge, then all of them the other way.
std::vector<stepDef> stepsOf(const face3dDef& face, std::span<const segmentDef> edges) {
    std::vector<stepDef> steps;
    steps.reserve(2 * (face.nbPoints() + edges.size()));
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        steps.emplace_back(face.vertexIndexes[corner], face.vertexIndexes[face.nextCorner(corner)]);
    }
    for (const segmentDef& edge : edges) {
        steps.emplace_back(edge.p1, edge.p2);
    }
    // Walks over a copy, because the loop appends to `steps`.
    for (const auto& [from, to] : std::vector(steps)) {
        steps.emplace_back(to, from);
    }
    return steps;
}

} // namespace

faceListDef facesBoundedByEdges(const obj3dDef& obj, const face3dDef& face,
                                std::span<const segmentDef> edges) {
    const std::vector<stepDef> steps = stepsOf(face, edges);
    faceGraphDef graph = layOut(obj, face, steps);
    removeDanglingEdges(graph);
    face3dDef piece = face;
    // The graph knows vertices only, so pieces carry no normals or texels, but they keep the
    // face's plane.
    makeFacePlain(piece);
    faceListDef pieces;
    std::set<stepDef> taken;
    for (const stepDef& step : steps) {
        if (graph.at(step.first).neighbours.contains(step.second)) {
            // A square 0, 1, 2, 3 with the edge 0-2 gives 1, 2, 0 from the step 0 to 1, then 3, 0,
            // 2 from the step 2 to 3.
            const loopDef loop = ed3ddrawFaceSearchFace(graph, step, taken);
            if (doubleArea(graph, loop) > 0) {
                piece.vertexIndexes.assign(loop.begin(), loop.end());
                pieces.push_back(piece);
            }
        }
    }
    std::ranges::reverse(pieces);
    return pieces;
}

} // namespace vandrel
