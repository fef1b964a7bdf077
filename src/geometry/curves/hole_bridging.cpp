#include "geometry/curves/hole_bridging.h"

#include "geometry/queries/tests_2d.h"

#include <queue>

namespace vandrel {
namespace {

using pointSpan = std::span<const point2dDef>;

int around(const ringDef& ring, int position) {
    return ring[wrapIndex(position, countOf(ring))];
}

/// Positive for a clockwise ring.
double doubledArea(pointSpan points, const ringDef& ring) {
    double sum = 0;
    for (int i = 1; i + 1 < countOf(ring); ++i) {
        sum -= turn2d(points[ring[0]], points[ring[i]], points[ring[i + 1]]);
    }
    return sum;
}

bool encloses(pointSpan points, const ringDef& ring, point2dDef p) {
    bool inside = false;
    point2dDef a = points[ring.back()];
    for (const int index : ring) {
        const point2dDef b = points[index];
        if ((a.y > p.y) != (b.y > p.y) && (turn2d(a, b, p) > 0) == (b.y > a.y)) {
            inside = !inside;
        }
        a = b;
    }
    return inside;
}

/// A position in the outer ring and one in a hole, ordered by their distance.
struct pointPairDef {
    float squaredDistance = -1;
    int outer = 0;
    int hole = 0;

    auto operator<=>(const pointPairDef&) const = default;
};

/// One outer ring and the holes that it has not yet taken in.
class holedRegion {
public:
    holedRegion(pointSpan allPoints, const ringDef& outline)
        : points(allPoints), outer(outline), size(doubledArea(allPoints, outline)) {}

    [[nodiscard]] double area() const { return size; }
    [[nodiscard]] bool holds(const ringDef& hole) const { return encloses(points, outer, points[hole[0]]); }
    void addHole(const ringDef& hole) { holes.push_back(hole); }

    /// A hole that others hide gets its turn when they have become part of the outer ring.
    void bridgeHoles(std::vector<ringDef>& faces) {
        for (int next = 0; next < countOf(holes);) {
            if (bridge(holes[next], faces)) {
                holes.erase(holes.begin() + next);
                next = 0;
            } else {
                ++next;
            }
        }
        if (holes.empty()) {
            faces.push_back(outer);
        }
    }

private:
    /// Tries the pairs by rising distance. The queue holds only the next one of each outer point.
    bool bridge(const ringDef& hole, std::vector<ringDef>& faces) {
        std::priority_queue<pointPairDef, std::vector<pointPairDef>, std::greater<>> queue;
        const auto queueSuccessor = [&](const pointPairDef& pair) {
            if (const std::optional<pointPairDef> successor = nextPair(hole, pair)) {
                queue.push(*successor);
            }
        };
        for (int position = 0; position < countOf(outer); ++position) {
            queueSuccessor({.outer = position});
        }
        while (!queue.empty()) {
            const pointPairDef pair = queue.top();
            queue.pop();
            if (tryBridge(hole, pair.outer, pair.hole, faces) ||
                tryBridge(hole, pair.outer - 1, pair.hole + 1, faces)) {
                return true;
            }
            queueSuccessor(pair);
        }
        return false;
    }

    [[nodiscard]] std::optional<pointPairDef> nextPair(const ringDef& hole, const pointPairDef& after) const {
        std::optional<pointPairDef> best;
        for (int position = 0; position < countOf(hole); ++position) {
            const point2dDef gap = points[hole[position]] - points[outer[after.outer]];
            const pointPairDef pair = {gap.x * gap.x + gap.y * gap.y, after.outer, position};
            if (pair > after && (!best || pair < *best)) {
                best = pair;
            }
        }
        return best;
    }

    /// Joins the outer edge that starts at `i` to the hole's edge that ends at `j`.
    bool tryBridge(const ringDef& hole, int i, int j, std::vector<ringDef>& faces) {
        const ringDef quad = {around(outer, i), around(outer, i + 1), around(hole, j - 1), around(hole, j)};
        const auto isClear = [&](const ringDef& ring) { return staysOutOf(quad, ring); };
        if (!isSimpleAndClockwise(quad) || !isClear(outer) || !std::ranges::all_of(holes, isClear)) {
            return false;
        }
        ringDef detour = hole;
        std::ranges::rotate(detour, detour.begin() + wrapIndex(j, countOf(hole)));
        outer.insert(outer.begin() + wrapIndex(i, countOf(outer)) + 1, detour.begin(), detour.end());
        faces.push_back(quad);
        return true;
    }

    /// Such a quadrangle turns right at three corners at least; one that crosses itself, at two.
    [[nodiscard]] bool isSimpleAndClockwise(const ringDef& quad) const {
        int rightTurns = 0;
        for (int k = 0; k < 4; ++k) {
            rightTurns +=
                turn2d(points[around(quad, k - 1)], points[quad[k]], points[around(quad, k + 1)]) < 0;
        }
        return rightTurns >= 3;
    }

    [[nodiscard]] bool staysOutOf(const ringDef& quad, const ringDef& ring) const {
        point2dDef previous = points[ring.back()];
        for (const int index : ring) {
            const point2dDef point = points[index];
            const auto blocksLeg = [&](int from, int to) {
                return segment2dCrosses(points[from], points[to], previous, point) ||
                       pointIn2dSegment(point, points[from], points[to]);
            };
            const bool isCorner =
                std::ranges::any_of(quad, [&](int corner) { return points[corner] == point; });
            if (blocksLeg(quad[1], quad[2]) || blocksLeg(quad[3], quad[0]) ||
                (!isCorner && encloses(points, quad, point))) {
                return false;
            }
            previous = point;
        }
        return true;
    }

    pointSpan points;
    ringDef outer;
    double size;
    std::vector<ringDef> holes;
};

holedRegion* smallestRegionAround(std::vector<holedRegion>& regions, const ringDef& hole, double holeArea) {
    holedRegion* smallest = nullptr;
    for (holedRegion& region : regions) {
        if (region.area() > holeArea && (!smallest || region.area() < smallest->area()) &&
            region.holds(hole)) {
            smallest = &region;
        }
    }
    return smallest;
}

} // namespace

std::vector<ringDef> fillOutlines(std::span<const point2dDef> points, std::span<const ringDef> outlines) {
    std::vector<holedRegion> regions;
    for (const ringDef& ring : outlines) {
        if (doubledArea(points, ring) > 0) {
            regions.emplace_back(points, ring);
        }
    }
    for (const ringDef& ring : outlines) {
        const double holeArea = -doubledArea(points, ring);
        if (holedRegion* region = holeArea > 0 ? smallestRegionAround(regions, ring, holeArea) : nullptr) {
            region->addHole(ring);
        }
    }
    std::vector<ringDef> faces;
    for (holedRegion& region : regions) {
        region.bridgeHoles(faces);
    }
    return faces;
}

} // namespace vandrel
