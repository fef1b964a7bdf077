#include "geometry/operations/cut_caps.h"

#include "geometry/curves/hole_bridging.h"
#include "geometry/editing/convex_split.h"
#include "geometry/queries/plane.h"
#include "geometry/queries/tests_2d.h"

#include <set>

namespace vandrel {
namespace {

/// Walks the sides into closed loops.
class loopFinder {
public:
    explicit loopFinder(std::span<const faceSideDef> sides) {
        for (const auto& [from, to] : sides) {
            if (from != to && !take(from, to)) {
                links.insert({{from, to}, {to, from}});
            }
        }
    }

    /// The loops that can be reached from this side and were not found before.
    std::vector<ringDef> loopsThrough(faceSideDef side) {
        if (!take(side.first, side.second)) {
            return {};
        }
        std::vector<ringDef> loops;
        ringDef path = {side.second, side.first};
        std::set<int> onPath(path.begin(), path.end());
        while (!path.empty()) {
            const auto link = links.lower_bound({path.back(), 0});
            if (link == links.end() || link->first != path.back()) {
                onPath.erase(path.back());
                path.pop_back();
                continue;
            }
            const int next = link->second;
            take(path.back(), next);
            if (onPath.insert(next).second) {
                path.push_back(next);
            } else {
                loops.push_back(cutOffLoop(path, onPath, next));
            }
        }
        return loops;
    }

private:
    static ringDef cutOffLoop(ringDef& path, std::set<int>& onPath, int start) {
        const auto first = std::ranges::find(path, start);
        ringDef loop(first, path.end());
        std::for_each(first + 1, path.end(), [&](int vertex) { onPath.erase(vertex); });
        path.erase(first + 1, path.end());
        return loop;
    }

    bool take(int a, int b) { return links.erase({a, b}) + links.erase({b, a}) > 0; }

    std::set<faceSideDef> links; ///< Each open side, in both directions.
};

/// The corners of the loops as seen along a direction, and the loops numbered into them. Only the corners
/// are projected, so that capping a cut through a large mesh costs what the cap does.
struct seenLoopsDef {
    std::vector<int> vertices; ///< The vertex of each point, rising.
    std::vector<point2dDef> points;
    std::vector<ringDef> loops;
};

seenLoopsDef seenAlong(const obj3dDef& obj, std::span<const ringDef> loops, vector3dDef normal) {
    seenLoopsDef seen;
    for (const ringDef& loop : loops) {
        seen.vertices.insert(seen.vertices.end(), loop.begin(), loop.end());
    }
    std::ranges::sort(seen.vertices);
    seen.vertices.erase(std::ranges::unique(seen.vertices).begin(), seen.vertices.end());
    std::vector<point3dDef> projected;
    projected.reserve(seen.vertices.size());
    for (const int vertex : seen.vertices) {
        projected.push_back(obj.vertices[vertex]);
    }
    pointsTo2dViewCoord(projected, normal);
    seen.points.reserve(projected.size());
    for (const point3dDef& point : projected) {
        seen.points.push_back({point.view.x, point.view.y});
    }
    for (const ringDef& loop : loops) {
        ringDef& renumbered = seen.loops.emplace_back();
        renumbered.reserve(loop.size());
        for (const int vertex : loop) {
            renumbered.push_back(
                static_cast<int>(std::ranges::lower_bound(seen.vertices, vertex) - seen.vertices.begin()));
        }
    }
    return seen;
}

/// Turns each loop against the sides it is made of. Outer loops then run clockwise and holes the other way,
/// unless the mesh is inside out, which shows in the total area.
void orientLoops(seenLoopsDef& seen, std::span<const faceSideDef> sides) {
    const std::set<faceSideDef> forward(sides.begin(), sides.end());
    double area = 0;
    for (ringDef& loop : seen.loops) {
        if (forward.contains({seen.vertices[loop[0]], seen.vertices[loop[1]]})) {
            std::ranges::reverse(loop);
        }
        for (int corner = 0; corner < countOf(loop); ++corner) {
            area +=
                cross2d(seen.points[loop[corner]], seen.points[loop[wrapIndex(corner + 1, countOf(loop))]]);
        }
    }
    if (area > 0) {
        std::ranges::for_each(seen.loops, std::ranges::reverse);
    }
}

} // namespace

faceListDef planeCutCloseLoops(const obj3dDef& obj, std::span<const faceSideDef> sides, vector3dDef normal,
                               const materialDef& material) {
    loopFinder finder(sides);
    std::vector<ringDef> loops;
    for (const faceSideDef& side : sides) {
        std::ranges::move(finder.loopsThrough(side), std::back_inserter(loops));
    }
    seenLoopsDef seen = seenAlong(obj, loops, normal);
    orientLoops(seen, sides);
    faceListDef caps;
    for (const ringDef& ring : fillOutlines(seen.points, seen.loops)) {
        face3dDef cap = {.material = material};
        for (const int point : ring) {
            cap.vertexIndexes.push_back(seen.vertices[point]);
        }
        std::ranges::move(convexPiecesOf(obj, cap), std::back_inserter(caps));
    }
    return caps;
}

} // namespace vandrel
