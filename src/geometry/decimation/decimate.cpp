#include "geometry/decimation/decimate.h"

#include "geometry/decimation/edge_collapse.h"
#include "geometry/editing/triangulate.h"

#include <queue>

namespace vandrel {
namespace {

/// Offers the vertices of a mesh for collapse: the cheapest first, and among equals the lowest index.
/// Testing a collapse is dear, so a vertex waits at its least cost and is tested only when its turn comes.
class collapseQueue {
public:
    explicit collapseQueue(linkObj3dDef& links) : link(links), costs(links.vertices.size()) {
        for (int vertex = 0; vertex < countOf(costs); ++vertex) {
            offer(vertex, leastCollapseCost(link, vertex));
        }
    }

    /// False when no vertex can go.
    bool collapseCheapest() {
        while (!offers.empty()) {
            const auto [cost, vertex] = offers.top();
            offers.pop();
            if (costs[vertex] != cost) {
                continue;
            }
            costs[vertex].reset();
            const std::optional<collapseChoiceDef> choice = edgeCostAtVertex(link, vertex);
            if (choice && choice->cost > cost) {
                offer(vertex, choice->cost);
            } else if (choice && collapse(choice->edge, vertex)) {
                return true;
            }
        }
        return false;
    }

private:
    using offerDef = std::pair<float, int>;

    /// An outdated offer stays in the heap, and is known by its cost when it comes up.
    void offer(int vertex, std::optional<float> cost) {
        if (cost && costs[vertex] != cost) {
            offers.emplace(*cost, vertex);
        }
        costs[vertex] = cost;
    }

    bool collapse(int edge, int vertex) {
        linkListDef neighbours;
        for (const int spoke : link.vertices[vertex].edges) {
            neighbours.push_back(otherEnd(link.obj.segments[spoke], vertex));
        }
        if (!edgeCostCollapse(link, edge, vertex)) {
            return false;
        }
        for (const int neighbour : neighbours) {
            offer(neighbour, leastCollapseCost(link, neighbour));
        }
        return true;
    }

    linkObj3dDef& link;
    std::vector<std::optional<float>> costs; ///< Of the offer that stands for each vertex.
    std::priority_queue<offerDef, std::vector<offerDef>, std::greater<>> offers;
};

} // namespace

obj3dPtr edgeCostDecimate(const obj3dDef& obj, int targetVertexCount, const progressFunc& progress) {
    const std::int64_t surplus = std::int64_t{obj.nbVertex()} - targetVertexCount;
    // Copied before the first report: events that run during a report may replace the source.
    obj3dPtr result = dupObj3d(obj);
    if (surplus == 0) {
        return result;
    }
    progress(0, surplus);
    obj3dTriangulate(*result);
    linkObj3dDef link = buildLinkObj3d(*result);
    collapseQueue queue(link);
    progress(0, surplus);
    for (std::int64_t done = 1; done <= surplus && queue.collapseCheapest(); ++done) {
        progress(done, surplus);
    }
    linkObj3dCompact(std::move(link));
    return result;
}

} // namespace vandrel
