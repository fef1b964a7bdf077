/*
 * Cuts faces into fans of triangles or quads that reuse their corners. Repairs of chosen faces
 * hand a function to the face replacement, which asks it for the pieces of a face; an empty answer
 * leaves the face alone. Splitting a whole mesh builds a new face list instead, dividing faces
 * into convex parts first because a fan can leave a concave outline, and then rebuilds the edges.
 */
#include "geometry/editing/triangulate.h"

#include "geometry/editing/convex_split.h"
#include "geometry/editing/edge_finder.h"
#include "geometry/editing/face_tests.h"

namespace vandrel {
namespace {

// Compares every pair of corners, sides included. The strict test keeps the first of equally long
// chords, and corner 0 when all corners coincide.
int startOfLongestChord(const obj3dDef& obj, const face3dDef& face) {
    int start = 0;
    float longest = 0;
    for (int first = 0; first < face.nbPoints(); ++first) {
        for (int second = first + 1; second < face.nbPoints(); ++second) {
            const float length =
                vectorLen(obj.cornerPosition(face, first) - obj.cornerPosition(face, second));
            if (length > longest) {
                longest = length;
                start = first;
            }
        }
    }
    return start;
}

piecesFunc planarPieces(const obj3dDef& obj) {
    return [&obj](const face3dDef& face) -> std::optional<faceListDef> {
        if (face.nbPoints() <= 3 || liesInPlaneOf(obj, face, face)) {
            return std::nullopt;
        }
        return faceToTriangles(obj, face);
    };
}

/// A fan from corner 0, of pieces with at most `maxCorners` corners.
void appendFan(const obj3dDef& obj, const face3dDef& face, int maxCorners, trackedVector<face3dDef>& pieces) {
    for (int corner = 1; corner < face.nbPoints() - 1; corner += maxCorners - 2) {
        const int positions[] = {0, corner, corner + 1, corner + 2};
        // The last piece may be smaller. Five corners with `maxCorners` 4 give 0, 1, 2, 3 and
        // then, from corner 3, min(4, 5 - 3 + 1) = 3 positions: 0, 3, 4. The position past the end
        // is dropped.
        const int count = std::min(maxCorners, face.nbPoints() - corner + 1);
        refreshFacePlane(obj, pieces.emplace_back(pieceOfFace(face, std::span(positions).first(count))));
    }
}

trackedVector<face3dDef> fannedFaces(const obj3dDef& obj, int maxCorners) {
    std::size_t count = 0;
    for (const face3dDef& face : obj.faces) {
        // What `appendFan` makes of an undivided face: 5 corners give 3 triangles, or (5 + 4 - 5)
        // / 2 = 2 pieces of up to four corners. Convex parts can need more, so this only sizes the
        // reservation.
        count += std::max(face.nbPoints() + maxCorners - 5, 0) / (maxCorners - 2);
    }
    trackedVector<face3dDef> pieces;
    pieces.reserve(count);
    for (const face3dDef& face : obj.faces) {
        if (const std::optional<faceListDef> convexPieces = faceToConvexFaces(obj, face)) {
            for (const face3dDef& convex : *convexPieces) {
                appendFan(obj, convex, maxCorners, pieces);
            }
        } else {
            appendFan(obj, face, maxCorners, pieces);
        }
    }
    return pieces;
}

} // namespace

faceListDef faceToTriangles(const obj3dDef& obj, const face3dDef& face, int apexVertex) {
    const int given = cornerWithVertex(face, apexVertex);
    const int apex = given >= 0 ? given : startOfLongestChord(obj, face);
    faceListDef triangles;
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        // The two sides that touch the apex would give flat triangles. With 5 corners and apex 2,
        // sides 1 and 2 are skipped, leaving 2-0-1, 2-3-4 and 2-4-0.
        if (corner != apex && face.nextCorner(corner) != apex) {
            triangles.push_back(pieceOfFace(face, std::array{apex, corner, face.nextCorner(corner)}));
        }
    }
    return triangles;
}

int faceToPlanarFace(obj3dDef& obj, int face) {
    const int countBefore = obj.nbFace();
    facesToPlanarFaces(obj, {&face, 1});
    return obj.nbFace() - countBefore;
}

faceMapDef facesToPlanarFaces(obj3dDef& obj, std::span<const int> faces) {
    return replace3dFaces(obj, faces, planarPieces(obj));
}

faceMapDef everyFaceToPlanarFaces(obj3dDef& obj) {
    return replaceEvery3dFace(obj, planarPieces(obj));
}

void triangulateFaceWithVertex(obj3dDef& obj, int vertex) {
    replaceEvery3dFace(obj, [&](const face3dDef& face) {
        return cornerWithVertex(face, vertex) < 0 ? std::nullopt
                                                  : std::optional(faceToTriangles(obj, face, vertex));
    });
}

void obj3dTriangulate(obj3dDef& obj) {
    obj.faces = fannedFaces(obj, 3);
    rebuildEdges(obj);
}

obj3dPtr obj3dTriangleAndQuadrangle(const obj3dDef& obj) {
    obj3dPtr copy = newRecord(
        obj3dDef{obj.vertices, obj.normals, fannedFaces(obj, 4), obj.segments, obj.textures, obj.bounds});
    rebuildEdges(*copy);
    return copy;
}

} // namespace vandrel
