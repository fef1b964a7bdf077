#include "geometry/decimation/edge_collapse.h"

#include "geometry/editing/face_corners.h"
#include "geometry/editing/face_tests.h"

#include <array>
#include <ranges>

namespace vandrel {
namespace {

/// A triangle counts as flattened when its height falls below this part of its longest side.
constexpr float leastAspect = 1e-4F;

bool isInnerVertex(const linkObj3dDef& link, int vertex) {
    const obj3dDef& obj = link.obj;
    const linkListDef& edges = link.vertices[vertex].edges;
    return !edges.empty() && std::ranges::all_of(edges, [&](int index) {
        const segmentDef& edge = obj.segments[index];
        return link.seamlessEdges[index] && edge.p1 != edge.p2;
    });
}

/// None when the records of the two sides do not name the face, as where more than two faces meet.
std::optional<wingDef> findWing(const linkObj3dDef& link, int face, int gone, int kept) {
    const cornerArray<int>& corners = link.obj.faces[face].vertexIndexes;
    const int* tip =
        std::ranges::find_if(corners, [&](int vertex) { return vertex != gone && vertex != kept; });
    if (tip == corners.end()) {
        return std::nullopt;
    }
    const int goneSide = linkObj3dFindEdge(link, gone, *tip);
    const int keptSide = linkObj3dFindEdge(link, kept, *tip);
    const auto namesFace = [&](int edge) {
        return edge != noEdge &&
               (link.obj.segments[edge].face1 == face || link.obj.segments[edge].face2 == face);
    };
    if (!namesFace(goneSide) || !namesFace(keptSide) || link.obj.segments[goneSide].isBorder()) {
        return std::nullopt;
    }
    const segmentDef& side = link.obj.segments[goneSide];
    return wingDef{.face = face,
                   .tip = *tip,
                   .goneSide = goneSide,
                   .keptSide = keptSide,
                   .outerFace = side.face1 == face ? side.face2 : side.face1};
}

/// Whether the surface would be glued to itself: the ends share a neighbour besides the two tips, or the
/// four vertices form a tetrahedron.
bool pinchesSurface(const linkObj3dDef& link, const collapseDef& collapse) {
    const int tipA = collapse.wings[0].tip;
    const int tipB = collapse.wings[1].tip;
    const linkListDef& edges = link.vertices[collapse.gone].edges;
    const bool isTetrahedron = edges.size() == 3 && link.vertices[collapse.kept].faces.size() == 3 &&
                               link.vertices[collapse.kept].edges.size() == 3;
    return tipA == tipB || isTetrahedron || std::ranges::any_of(edges, [&](int edge) {
               const int neighbour = otherEnd(link.obj.segments[edge], collapse.gone);
               return neighbour != collapse.kept && neighbour != tipA && neighbour != tipB &&
                      linkObj3dFindEdge(link, neighbour, collapse.kept) != noEdge;
           });
}

/// Whether a triangle at the vanishing vertex still has area and faces the same way once that has moved.
bool survivesMove(const obj3dDef& obj, const face3dDef& face, const collapseDef& collapse) {
    const int corner = cornerWithVertex(face, collapse.gone);
    const vector3dDef moved = obj.vertices[collapse.kept].local;
    const vector3dDef a = obj.cornerPosition(face, face.nextCorner(corner)) - moved;
    const vector3dDef b = obj.cornerPosition(face, face.previousCorner(corner)) - moved;
    const vector3dDef area = vectorCross(a, b);
    const bool hadArea = face.normal.local != vector3dDef{};
    const float longestSquared = std::max({vectorDot(a, a), vectorDot(b, b), vectorDot(a - b, a - b)});
    return (hadArea ? vectorDot(area, face.normal.local) : vectorLen(area)) > leastAspect * longestSquared;
}

std::optional<collapseDef> planCollapse(const linkObj3dDef& link, int edgeIndex, int gone) {
    const segmentDef& edge = link.obj.segments[edgeIndex];
    const int kept = otherEnd(edge, gone);
    const std::optional<wingDef> first = findWing(link, edge.face1, gone, kept);
    const std::optional<wingDef> second = findWing(link, edge.face2, gone, kept);
    if (!first || !second) {
        return std::nullopt;
    }
    const collapseDef collapse = {.edge = edgeIndex, .gone = gone, .kept = kept, .wings = {*first, *second}};
    const bool facesSurvive = std::ranges::all_of(link.vertices[gone].faces, [&](int face) {
        return face == edge.face1 || face == edge.face2 ||
               survivesMove(link.obj, link.obj.faces[face], collapse);
    });
    return facesSurvive && !pinchesSurface(link, collapse) ? std::optional(collapse) : std::nullopt;
}

/// The corners that move take over the texel and normal that the kept vertex has in the first wing.
void adoptCornerData(linkObj3dDef& link, const collapseDef& collapse) {
    const face3dDef& wing = link.obj.faces[collapse.wings[0].face];
    const int source = cornerWithVertex(wing, collapse.kept);
    for (const int index : link.vertices[collapse.gone].faces) {
        face3dDef& face = link.obj.faces[index];
        const int corner = cornerWithVertex(face, collapse.gone);
        if (!face.texturePos.empty() && !wing.texturePos.empty()) {
            face.texturePos[corner] = wing.texturePos[source];
        }
        if (!face.normalIndexes.empty() && !wing.normalIndexes.empty()) {
            face.normalIndexes[corner] = wing.normalIndexes[source];
        }
    }
}

void removeWing(linkObj3dDef& link, const wingDef& wing) {
    segmentDef& keptSide = link.obj.segments[wing.keptSide];
    for (int* face : {&keptSide.face1, &keptSide.face2}) {
        if (*face == wing.face) {
            *face = wing.outerFace;
        }
    }
    linkObj3dRmEdge(link, wing.goneSide);
    linkObj3dRmFace(link, wing.face);
}

/// The normals of the faces around a vertex, in the order of its list.
using normalListDef = inlineVector<vector3dDef, 8>;

normalListDef normalsAround(const linkObj3dDef& link, int vertex) {
    const linkListDef& faces = link.vertices[vertex].faces;
    normalListDef normals(faces.size());
    std::ranges::transform(faces, normals.begin(), [&](int face) { return link.faceNormals[face]; });
    return normals;
}

/// `edgeCollapseCost`, with the normals around the vertex gathered once for all its edges. The cost only
/// grows as the faces are taken in turn, so the count stops once it reaches `bound`: the edge is then no
/// cheaper than one already priced. The face that bent furthest from the vertex's last edge priced, its
/// `witness`, is taken first, as it often bends far from the next edge too and so stops the count at once.
/// The least cosine, and so the cost, is the same in any order.
float collapseCost(const linkObj3dDef& link, int edge, const normalListDef& around, float bound,
                   int& witness) {
    const obj3dDef& obj = link.obj;
    const segmentDef& segment = obj.segments[edge];
    const vector3dDef first = link.faceNormals[segment.face1];
    const vector3dDef second = link.faceNormals[segment.face2];
    const float length = link.edgeLengths[edge];
    const auto costOf = [&](float leastCosine) { return (1 - leastCosine) / 2 * length; };
    const vector3dDef* normals = around.data();
    float leastCosine = 1;
    const auto take = [&](int face) {
        const float cosine = std::max(vectorDot(normals[face], first), vectorDot(normals[face], second));
        if (cosine < leastCosine) {
            leastCosine = cosine;
            witness = face;
        }
        return costOf(leastCosine) >= bound;
    };
    if (witness >= 0 && take(witness)) {
        return costOf(leastCosine);
    }
    for (int face = 0; face < around.size(); ++face) {
        if (take(face)) {
            break;
        }
    }
    return costOf(leastCosine);
}

/// The cosines between every two of the few faces around a vertex, each pair computed once: an edge's two
/// faces are among them, so `edgeCollapseCost` needs no further product.
class fanCosines {
public:
    static constexpr int most = 16;

    fanCosines(const linkObj3dDef& link, const linkListDef& faceList) : count(faceList.size()) {
        std::copy(faceList.begin(), faceList.end(), faces.begin());
        std::array<float, most> x;
        std::array<float, most> y;
        std::array<float, most> z;
        for (int place = 0; place < count; ++place) {
            const vector3dDef normal = link.faceNormals[faces[place]];
            x[place] = normal.x;
            y[place] = normal.y;
            z[place] = normal.z;
        }
        // As `vectorDot` adds them up.
        for (int row = 0; row < count; ++row) {
            for (int column = row; column < count; ++column) {
                const float cosine = x[row] * x[column] + y[row] * y[column] + z[row] * z[column];
                cosines[row * most + column] = cosine;
                cosines[column * most + row] = cosine;
            }
        }
    }

    /// The place of `face` in the list, or `count` when it is not there.
    [[nodiscard]] int placeOf(int face) const {
        int place = 0;
        while (place < count && faces[place] != face) {
            ++place;
        }
        return place;
    }

    /// The least over the faces of the greater cosine to the faces in places `first` and `second`.
    [[nodiscard]] float leastCosine(int first, int second) const {
        const float* towardsFirst = &cosines[first * most];
        const float* towardsSecond = &cosines[second * most];
        float least = 1;
        for (int place = 0; place < count; ++place) {
            // `std::min(least, std::max(a, b))` on values, which the compiler keeps in registers.
            const float a = towardsFirst[place];
            const float b = towardsSecond[place];
            const float greater = a < b ? b : a;
            least = greater < least ? greater : least;
        }
        return least;
    }

    const int count;

private:
    std::array<int, most> faces;
    std::array<float, most * most> cosines;
};

/// `cheapestEdge` of an inner vertex with at most `fanCosines::most` faces, each edge priced in full. The
/// newest edges come first: among equals the first priced stays, and as no cost is below 0, the first edge
/// that costs nothing ends the search, as it ends the search for a sound collapse.
cheapestEdgeDef cheapestInNarrowFan(const linkObj3dDef& link, int vertex) {
    const fanCosines fan(link, link.vertices[vertex].faces);
    cheapestEdgeDef cheapest = {.cost = std::numeric_limits<float>::infinity()};
    bool isNumber = true;
    for (const int edge : link.vertices[vertex].edges | std::views::reverse) {
        const segmentDef& segment = link.obj.segments[edge];
        const int first = fan.placeOf(segment.face1);
        const int second = fan.placeOf(segment.face2);
        const float cost = first < fan.count && second < fan.count
                               ? (1 - fan.leastCosine(first, second)) / 2 * link.edgeLengths[edge]
                               : edgeCollapseCost(link, edge, vertex);
        isNumber = isNumber && !std::isnan(cost);
        if (cost < cheapest.cost) {
            cheapest = {.cost = cost, .edge = edge};
        }
        if (cost == 0) {
            break;
        }
    }
    if (!isNumber) {
        cheapest.edge = noEdge;
    }
    return cheapest;
}

} // namespace

float edgeCollapseCost(const linkObj3dDef& link, int edge, int vertex) {
    const segmentDef& segment = link.obj.segments[edge];
    const vector3dDef first = link.faceNormals[segment.face1];
    const vector3dDef second = link.faceNormals[segment.face2];
    float leastCosine = 1;
    for (const int face : link.vertices[vertex].faces) {
        const vector3dDef normal = link.faceNormals[face];
        leastCosine = std::min(leastCosine, std::max(vectorDot(normal, first), vectorDot(normal, second)));
    }
    const float length = vectorLen(link.obj.vertices[segment.p1].local - link.obj.vertices[segment.p2].local);
    return (1 - leastCosine) / 2 * length;
}

std::optional<cheapestEdgeDef> cheapestEdge(const linkObj3dDef& link, int vertex) {
    if (!isInnerVertex(link, vertex)) {
        return std::nullopt;
    }
    if (link.vertices[vertex].faces.size() <= fanCosines::most) {
        return cheapestInNarrowFan(link, vertex);
    }
    // Priced with shortcuts, which leave the edge unknown.
    const normalListDef around = normalsAround(link, vertex);
    float least = std::numeric_limits<float>::infinity();
    int witness = -1;
    for (const int edge : link.vertices[vertex].edges) {
        least = std::min(least, collapseCost(link, edge, around, least, witness));
        if (least == 0) {
            break;
        }
    }
    return cheapestEdgeDef{.cost = least};
}

std::optional<collapseChoiceDef> edgeCostAtVertex(const linkObj3dDef& link, int vertex) {
    if (!isInnerVertex(link, vertex)) {
        return std::nullopt;
    }
    const normalListDef around = normalsAround(link, vertex);
    std::optional<collapseChoiceDef> best;
    int witness = -1;
    for (const int edge : link.vertices[vertex].edges | std::views::reverse) {
        const float bound = best ? best->cost : std::numeric_limits<float>::infinity();
        const float cost = collapseCost(link, edge, around, bound, witness);
        if (best ? cost >= best->cost : !std::isfinite(cost)) {
            continue;
        }
        if (const std::optional<collapseDef> plan = planCollapse(link, edge, vertex)) {
            best = {.cost = cost, .edge = edge, .plan = *plan};
            if (cost == 0) {
                break;
            }
        }
    }
    return best;
}

bool edgeCostCollapse(linkObj3dDef& link, int edge, int vertex) {
    const std::optional<collapseDef> collapse = planCollapse(link, edge, vertex);
    if (collapse) {
        applyCollapse(link, *collapse);
    }
    return collapse.has_value();
}

void applyCollapse(linkObj3dDef& link, const collapseDef& collapse) {
    adoptCornerData(link, collapse);
    linkObj3dRmEdge(link, collapse.edge);
    for (const wingDef& wing : collapse.wings) {
        removeWing(link, wing);
    }
    const linkListDef movedFaces = link.vertices[collapse.gone].faces;
    linkObj3dRmVertex(link, collapse.gone, collapse.kept);
    for (const wingDef& wing : collapse.wings) {
        linkObj3dRenewSeam(link, wing.keptSide);
    }
    for (const int face : movedFaces) {
        linkObj3dRenewNormal(link, face);
    }
}

} // namespace vandrel
