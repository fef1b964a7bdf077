#include "geometry/decimation/decimate.h"

#include "geometry/decimation/edge_collapse.h"
#include "geometry/editing/edge_finder.h"
#include "geometry/editing/face_corners.h"
#include "geometry/editing/triangulate.h"

#include <algorithm>
#include <utility>

namespace vandrel {
namespace {

/// A cost for each of some vertices, the least first and among equals the lowest index. Each vertex stands
/// at most once, so the heap never outgrows the mesh. Four children to a place keep the heap shallow, for
/// fewer reads far apart in a large one.
class offerHeap {
public:
    using offerDef = std::pair<float, int>;

    explicit offerHeap(int vertexCount) : places(vertexCount, absent) {}

    [[nodiscard]] bool empty() const { return offers.empty(); }
    [[nodiscard]] offerDef top() const { return offers.front(); }

    /// Asks the processor to fetch the place of `vertex`, which `set` reads.
    void fetch(int vertex) const { __builtin_prefetch(&places[vertex]); }

    /// Enters `vertex` at `cost`, or moves it there.
    void set(int vertex, float cost) {
        int& place = places[vertex];
        if (place == absent) {
            place = countOf(offers);
            offers.emplace_back(cost, vertex);
            siftUp(place);
        } else if (const float old = std::exchange(offers[place].first, cost); cost < old) {
            siftUp(place);
        } else {
            siftDown(place);
        }
    }

    void remove(int vertex) {
        const int place = std::exchange(places[vertex], absent);
        if (place == absent) {
            return;
        }
        const offerDef last = offers.back();
        offers.pop_back();
        if (place < countOf(offers)) {
            moveTo(place, last);
            siftUp(place);
            siftDown(places[last.second]);
        }
    }

private:
    static constexpr int absent = -1;
    static constexpr int arity = 4;

    void moveTo(int place, offerDef offer) {
        offers[place] = offer;
        places[offer.second] = place;
    }

    void siftUp(int place) {
        const offerDef offer = offers[place];
        while (place > 0 && offer < offers[(place - 1) / arity]) {
            const int parent = (place - 1) / arity;
            moveTo(place, offers[parent]);
            place = parent;
        }
        moveTo(place, offer);
    }

    void siftDown(int place) {
        const offerDef offer = offers[place];
        const int count = countOf(offers);
        for (int first = arity * place + 1; first < count; first = arity * place + 1) {
            int child = first;
            for (int other = first + 1; other < std::min(first + arity, count); ++other) {
                if (offers[other] < offers[child]) {
                    child = other;
                }
            }
            if (!(offers[child] < offer)) {
                break;
            }
            moveTo(place, offers[child]);
            place = child;
        }
        moveTo(place, offer);
    }

    std::vector<offerDef> offers;
    std::vector<int> places; ///< Of each vertex in `offers`, or `absent`.
};

/// Offers the vertices of a mesh for collapse: the cheapest first, and among equals the lowest index.
/// Testing a collapse is dear, so a vertex waits at its least cost and is tested only when its turn comes.
/// A vertex that waits at its least cost keeps the edge of that cost beside it: when that edge is sound, it
/// is the one that a search of all the vertex's edges would choose.
class collapseQueue {
public:
    explicit collapseQueue(linkObj3dDef& links)
        : link(links), offers(countOf(links.vertices)), cheapestEdges(links.vertices.size(), noEdge) {
        for (int vertex = 0; vertex < countOf(link.vertices); ++vertex) {
            offer(vertex);
        }
    }

    /// False when no vertex can go.
    bool collapseCheapest() {
        while (!offers.empty()) {
            const auto [cost, vertex] = offers.top();
            offers.remove(vertex);
            const linkListDef neighbours = neighboursOf(vertex);
            fetchAround(vertex, neighbours);
            const int cheapest = std::exchange(cheapestEdges[vertex], noEdge);
            if (cheapest != noEdge && edgeCostCollapse(link, cheapest, vertex)) {
                offerAgain(neighbours);
                return true;
            }
            const std::optional<collapseChoiceDef> choice = edgeCostAtVertex(link, vertex);
            if (choice && choice->cost > cost) {
                offers.set(vertex, choice->cost);
            } else if (choice) {
                applyCollapse(link, choice->plan);
                offerAgain(neighbours);
                return true;
            }
        }
        return false;
    }

private:
    void offer(int vertex) {
        if (const std::optional<cheapestEdgeDef> cheapest = cheapestEdge(link, vertex)) {
            offers.set(vertex, cheapest->cost);
            cheapestEdges[vertex] = cheapest->edge;
        } else {
            offers.remove(vertex);
            cheapestEdges[vertex] = noEdge;
        }
    }

    [[nodiscard]] linkListDef neighboursOf(int vertex) const {
        linkListDef neighbours;
        for (const int spoke : link.vertices[vertex].edges) {
            neighbours.push_back(otherEnd(link.obj.segments[spoke], vertex));
        }
        return neighbours;
    }

    /// What testing a collapse of `vertex`, carrying it out and pricing the neighbours afresh read: the faces
    /// around the vertex, the lists and fans of its neighbours and their places in the heap.
    void fetchAround(int vertex, const linkListDef& neighbours) const {
        for (const int neighbour : neighbours) {
            linkObj3dFetchLists(link, neighbour);
            offers.fetch(neighbour);
        }
        linkObj3dFetchFaces(link, vertex);
        for (const int neighbour : neighbours) {
            linkObj3dFetchFan(link, neighbour);
        }
    }

    /// After a collapse, which changes nothing beyond the neighbours of the vertex that went.
    void offerAgain(const linkListDef& neighbours) {
        for (const int neighbour : neighbours) {
            linkObj3dFetchFan(link, neighbour);
        }
        for (const int neighbour : neighbours) {
            offer(neighbour);
        }
        if (!offers.empty()) {
            linkObj3dFetchLists(link, offers.top().second);
        }
    }

    linkObj3dDef& link;
    offerHeap offers;
    std::vector<int> cheapestEdges; ///< Of each vertex that waits at its least cost, where known.
};

/// `obj3dTriangulate`, which leaves a triangle as one piece of itself with its plane refreshed, done in place
/// where every face is a triangle: a large mesh then needs no second array of faces.
void triangulate(obj3dDef& obj) {
    if (!std::ranges::all_of(obj.faces, [](const face3dDef& face) { return face.nbPoints() == 3; })) {
        obj3dTriangulate(obj);
        return;
    }
    constexpr int corners[] = {0, 1, 2};
    for (face3dDef& face : obj.faces) {
        face = pieceOfFace(face, corners);
        refreshFacePlane(obj, face);
    }
    rebuildEdges(obj);
}

} // namespace

obj3dPtr edgeCostDecimate(const obj3dDef& obj, int targetVertexCount, const progressFunc& progress) {
    const std::int64_t surplus = std::int64_t{obj.nbVertex()} - targetVertexCount;
    // Copied before the first report: events that run during a report may replace the source.
    obj3dPtr result = dupObj3d(obj);
    if (surplus == 0) {
        return result;
    }
    progress(0, surplus);
    triangulate(*result);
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
