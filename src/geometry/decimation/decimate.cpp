#include "geometry/decimation/decimate.h"

#include "geometry/decimation/edge_collapse.h"
#include "geometry/editing/triangulate.h"

#include <queue>

namespace vandrel {
namespace {

/// Offers the vertices of a mesh for collapse: the cheapest first, and among equals the lowest index.
class collapseQueue {
public:
    explicit collapseQueue(linkObj3dDef& links) : link(links), choices(links.vertices.size()) {
        for (int vertex = 0; vertex < countOf(choices); ++vertex) {
            reconsider(vertex);
        }
    }

    /// False when no vertex can go.
    bool collapseCheapest() {
        while (!offers.empty()) {
            const auto [cost, vertex] = offers.top();
            offers.pop();
            if (choices[vertex] && choices[vertex]->cost == cost && collapse(vertex)) {
                return true;
            }
        }
        return false;
    }

private:
    using offerDef = std::pair<float, int>;

    /// An outdated offer stays in the heap, and is known by its cost when it comes up.
    void reconsider(int vertex) {
        const std::optional<collapseChoiceDef> choice = edgeCostAtVertex(link, vertex);
        if (choice && (!choices[vertex] || choices[vertex]->cost != choice->cost)) {
            offers.emplace(choice->cost, vertex);
        }
        choices[vertex] = choice;
    }

    bool collapse(int vertex) {
        linkListDef neighbours;
        for (const int edge : link.vertices[vertex].edges) {
            neighbours.push_back(otherEnd(link.obj.segments[edge], vertex));
        }
        const int edge = std::exchange(choices[vertex], std::nullopt)->edge;
        // Collapses two steps away may have spoilt the choice since it was made.
        if (!edgeCostCollapse(link, edge, vertex)) {
            reconsider(vertex);
            return false;
        }
        for (const int neighbour : neighbours) {
            reconsider(neighbour);
        }
        return true;
    }

    linkObj3dDef& link;
    std::vector<std::optional<collapseChoiceDef>> choices;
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
