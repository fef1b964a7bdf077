/*
 * Cuts concave faces into convex pieces, and tests or adds single edges across a face. A face is
 * flattened to 2D, a diagonal is looked for that runs inside the outline, and the face is cut
 * there; the pieces go through the same steps until no diagonal is found for them. The search
 * works with corner positions within the face rather than vertex numbers, because a face may name
 * a vertex, or touch a place, more than once.
 */
#include "geometry/editing/convex_split.h"

#include "geometry/editing/edge_finder.h"
#include "geometry/editing/face_tests.h"
#include "geometry/queries/plane.h"
#include "geometry/queries/tests_2d.h"
#include "geometry/queries/tests_3d.h"

namespace vandrel {
namespace {

using diagonalDef = std::pair<int, int>;

/// Whether `point` lies between the ends of a segment, but for rounding.
bool liesOnSegment(point2dDef point, point2dDef from, point2dDef to) {
    // Both limits scale with the segment. From (0, 0) to (10, 0) the squared length is 100, so a
    // point may lie up to 0.0001 off the line, and its progress must be between 0.001 and 99.999.
    // That leaves out the two ends, and a segment of no length holds no point.
    constexpr double margin = 1e-5;
    const point2dDef along = to - from;
    const point2dDef offset = point - from;
    const double squaredLength = dot2d(along, along);
    const double progress = dot2d(along, offset);
    return std::abs(cross2d(along, offset)) <= margin * squaredLength && progress > margin * squaredLength &&
           progress < (1 - margin) * squaredLength;
}

bool passesThroughCorner(const polygon2dDef& outline, point2dDef from, point2dDef to) {
    return std::ranges::any_of(outline.points,
                               [&](point2dDef corner) { return liesOnSegment(corner, from, to); });
}

diagonalKind placeOfSegment(const polygon2dDef& outline, point2dDef from, point2dDef to) {
    if (from == to || passesThroughCorner(outline, from, to) || segment2dIntersectPoly(from, to, outline)) {
        return diagonalKind::meetsOutline;
    }
    // Nothing touches the segment between its ends by now, so it lies wholly on one side of the
    // outline and its midpoint can speak for all of it.
    return pointInPolygon2d((from + to) * 0.5F, outline) ? diagonalKind::inside : diagonalKind::outside;
}

/// Finds the diagonal along which a concave face is cut next.
class diagonalSearch {
public:
    diagonalSearch(const obj3dDef& obj, const face3dDef& face) : count(face.nbPoints()) {
        // The normal is computed on a copy, so the result doesn't depend on the one stored in the
        // face. A corner is reflex when its turn points against that normal.
        face3dDef fresh = face;
        initFace3dNormal(obj, fresh);
        for (int corner = count - 1; corner >= 0; --corner) {
            if (vectorDot(turnAtCorner(obj, face, corner), fresh.normal.local) < 0) {
                reflexCorners.push_back(corner);
            }
        }
        if (!reflexCorners.empty()) {
            outline = flattenedFace(obj, fresh);
            // The flattened outline may run either way round. Multiplying by this sign makes a
            // left turn positive in both cases.
            sense = polygon2dNormal(outline).z < 0 ? -1 : 1;
        }
    }

    [[nodiscard]] std::optional<diagonalDef> find() const {
        // With several reflex corners, a diagonal between two of them is preferred, since one cut
        // then relieves both. Failing that, any corner that a reflex one can reach will do.
        if (reflexCorners.size() == 1) {
            return acrossFrom(reflexCorners.front());
        }
        for (int first = 0; first < countOf(reflexCorners); ++first) {
            for (int second = first + 1; second < countOf(reflexCorners); ++second) {
                if (isInner(reflexCorners[first], reflexCorners[second])) {
                    return diagonalDef(reflexCorners[first], reflexCorners[second]);
                }
            }
        }
        for (const int reflex : reflexCorners) {
            for (int corner = 0; corner < count; ++corner) {
                if (isInner(reflex, corner)) {
                    return diagonalDef(reflex, corner);
                }
            }
        }
        return std::nullopt;
    }

    /// Of the diagonals between a few evenly spread corners, one that leaves the most equal pieces.
    [[nodiscard]] std::optional<diagonalDef> findEven() const {
        constexpr int samples = 64;
        // Computed in 64 bits, as the product could overflow an int on a huge face. With 200
        // corners, k = 1 and k = 33 give corners 3 and 103, half the outline apart.
        const auto sampled = [&](std::int64_t k) { return static_cast<int>(k % samples * count / samples); };
        // Starts with samples half the outline apart and narrows from there. The check for reflex
        // corners also guards `isInner`, as the outline is left empty without them.
        for (int gap = samples / 2; gap > 1 && !reflexCorners.empty(); --gap) {
            for (int k = 0; k < samples; ++k) {
                if (isInner(sampled(k), sampled(k + gap))) {
                    return diagonalDef(sampled(k), sampled(k + gap));
                }
            }
        }
        return std::nullopt;
    }

private:
    // Takes positions from -1 to `count`, so that neighbours can be asked for without wrapping.
    [[nodiscard]] point2dDef at(int corner) const { return outline.points[(corner + count) % count]; }

    /// Repeats of the two ends do not count.
    [[nodiscard]] bool hasCornerBetween(int from, int to) const {
        for (int corner = (from + 1) % count; corner != to; corner = (corner + 1) % count) {
            if (at(corner) != at(from) && at(corner) != at(to)) {
                return true;
            }
        }
        return false;
    }

    // Makes sure that both pieces of a cut have a third place besides the two ends.
    [[nodiscard]] bool areApart(int first, int second) const {
        return at(first) != at(second) && hasCornerBetween(first, second) && hasCornerBetween(second, first);
    }

    /// The only reflex corner sees every other corner, so any that is not in line with the outline will do.
    [[nodiscard]] std::optional<diagonalDef> acrossFrom(int reflex) const {
        for (int step = 0; step < count; ++step) {
            // Starts opposite the reflex corner to keep the pieces similar in size: with 8 corners
            // and reflex corner 1, it tries 5, 6, 7, 0 and so on.
            const int corner = (reflex + count / 2 + step) % count;
            if (areApart(reflex, corner) && !passesThroughCorner(outline, at(reflex), at(corner))) {
                return diagonalDef(reflex, corner);
            }
        }
        return std::nullopt;
    }

    /// A cheap test that spares most candidates the walk around the outline.
    [[nodiscard]] bool leavesInward(int corner, int toward) const {
        const point2dDef in = at(corner) - at(corner - 1);
        const point2dDef out = at(corner + 1) - at(corner);
        const point2dDef diagonal = at(toward) - at(corner);
        const bool insideOfIn = sense * cross2d(in, diagonal) >= 0;
        const bool insideOfOut = sense * cross2d(out, diagonal) >= 0;
        // At a convex corner the diagonal must be on the inner side of both edges, at a reflex one
        // of either. At corner (0, 0) of a counter-clockwise unit square, the way to (1, 1) gives
        // 1 and 1 and passes, while (-1, 1) gives -1 for the incoming edge and fails. Diagonals in
        // line with an edge pass and are left to the later tests.
        return sense * cross2d(in, out) > 0 ? insideOfIn && insideOfOut : insideOfIn || insideOfOut;
    }

    [[nodiscard]] bool isInner(int first, int second) const {
        return leavesInward(first, second) && leavesInward(second, first) && areApart(first, second) &&
               placeOfSegment(outline, at(first), at(second)) == diagonalKind::inside;
    }

    int count;
    std::vector<int> reflexCorners; ///< From the highest position down.
    polygon2dDef outline;
    double sense = 1;
};

std::optional<diagonalDef> splittingDiagonal(const obj3dDef& obj, const face3dDef& face) {
    return face.nbPoints() <= 3 || is3dFaceConvex(obj, face) ? std::nullopt
                                                             : diagonalSearch(obj, face).find();
}

// The full search may test very many pairs, each with a walk around the outline. Above 100 corners
// an even cut is tried first, even if it ends at no reflex corner, because it shrinks the problem
// fast.
std::optional<diagonalDef> quickDiagonal(const obj3dDef& obj, const face3dDef& face) {
    constexpr int manyCorners = 100;
    const auto even = face.nbPoints() > manyCorners ? diagonalSearch(obj, face).findEven() : std::nullopt;
    return even ? even : splittingDiagonal(obj, face);
}

faceListDef cutRepeatedly(const obj3dDef& obj, const face3dDef& face,
                          decltype(splittingDiagonal) diagonalOf) {
    faceListDef pieces;
    faceListDef pending = {face};
    // Ends because a diagonal from the search leaves a corner on either side, so both pieces have
    // fewer corners than the face. The second piece is pushed first, so that the first is finished
    // before it.
    while (!pending.empty()) {
        face3dDef piece = std::move(pending.back());
        pending.pop_back();
        if (const std::optional<diagonalDef> diagonal = diagonalOf(obj, piece)) {
            auto [first, second] = faceAddEdge(piece, diagonal->first, diagonal->second);
            pending.push_back(std::move(second));
            pending.push_back(std::move(first));
        } else {
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

int lastCornerWithVertex(const face3dDef& face, int vertex) {
    int corner = face.nbPoints() - 1;
    while (corner >= 0 && face.vertexIndexes[corner] != vertex) {
        --corner;
    }
    return corner;
}

} // namespace

diagonalKind checkEdgeIntersection(const obj3dDef& obj, const face3dDef& face, int a, int b) {
    const vector3dDef from = obj.vertices[a].local;
    const vector3dDef to = obj.vertices[b].local;
    const plane3dDef plane = planeOfFace(face);
    if (std::abs(plane.distanceTo(from)) > planeTolerance ||
        std::abs(plane.distanceTo(to)) > planeTolerance) {
        return diagonalKind::offPlane;
    }
    // An edge that the face already has is settled here, since its midpoint would lie on the
    // outline itself, where an inside test means little.
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        if (segmentDef{.p1 = a, .p2 = b}.joins(face.vertexIndexes[corner],
                                               face.vertexIndexes[face.nextCorner(corner)])) {
            return diagonalKind::meetsOutline;
        }
    }
    return placeOfSegment(flattenedFace(obj, face), flattenedPoint(obj, face, from),
                          flattenedPoint(obj, face, to));
}

std::array<face3dDef, 2> faceAddEdge(const face3dDef& face, int firstCorner, int secondCorner) {
    // The two ends go into both pieces: cutting 6 corners at 1 and 4 gives 0, 1, 4, 5 and 1, 2, 3,
    // 4. The order of the arguments doesn't matter, but neighbouring corners would leave a piece
    // with only two.
    const auto [low, high] = std::minmax(firstCorner, secondCorner);
    std::vector<int> outer;
    std::vector<int> inner;
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        if (corner <= low || corner >= high) {
            outer.push_back(corner);
        }
        if (corner >= low && corner <= high) {
            inner.push_back(corner);
        }
    }
    return {pieceOfFace(face, outer), pieceOfFace(face, inner)};
}

faceListDef convexPiecesOf(const obj3dDef& obj, const face3dDef& face) {
    return cutRepeatedly(obj, face, splittingDiagonal);
}

faceListDef quickConvexPiecesOf(const obj3dDef& obj, const face3dDef& face) {
    return cutRepeatedly(obj, face, quickDiagonal);
}

std::optional<faceListDef> faceToConvexFaces(const obj3dDef& obj, const face3dDef& face) {
    // None means that the face is to stay whole, because it is convex already or no diagonal was
    // found.
    return splittingDiagonal(obj, face) ? std::optional(convexPiecesOf(obj, face)) : std::nullopt;
}

int concaveFaceToConvexFaces(obj3dDef& obj, int face) {
    const int countBefore = obj.nbFace();
    concaveFacesToConvexFaces(obj, {&face, 1});
    // The gain in faces, so 2 for a face cut into three and 0 for one left whole.
    return obj.nbFace() - countBefore;
}

faceMapDef concaveFacesToConvexFaces(obj3dDef& obj, std::span<const int> faces) {
    return replace3dFaces(obj, faces, [&](const face3dDef& face) { return faceToConvexFaces(obj, face); });
}

bool addEgde(obj3dDef& obj, int a, int b) {
    if (a == b || findEdge(obj, a, b) != noEdge) {
        return false;
    }
    // Cuts the first face that holds both vertices, and no other. Whether the new edge stays
    // inside that face is not asked here; `checkEdgeIntersection` can tell beforehand.
    for (int face = 0; face < obj.nbFace(); ++face) {
        const int first = lastCornerWithVertex(obj.faces[face], a);
        const int second = lastCornerWithVertex(obj.faces[face], b);
        if (first >= 0 && second >= 0) {
            const std::array<face3dDef, 2> pieces = faceAddEdge(obj.faces[face], first, second);
            // The face array changes here, so the walk over it stops at once.
            replace3dFace(obj, face, {pieces.begin(), pieces.end()});
            return true;
        }
    }
    return false;
}

} // namespace vandrel
