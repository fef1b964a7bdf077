/*
 * Cuts faces into smaller ones, either a fan of triangles around the centre or an inset copy with
 * a ring of quadrangles. Each cut appends its new vertices and normals to the mesh and returns the
 * pieces, which replace3dFaces puts in place once it has collected those of all listed faces.
 * Until then the face array is untouched, so the `face` references stay valid while pieces are
 * made.
 */
#include "geometry/editing/face_subdivide.h"

#include <array>

namespace vandrel {
namespace {

// The mean is not brought back to unit length, and a face without normals gives zero.
vector3dDef meanNormal(const obj3dDef& obj, const face3dDef& face) {
    vector3dDef sum;
    for (const int normal : face.normalIndexes) {
        sum += obj.normals[normal].local;
    }
    return sum / static_cast<float>(face.nbPoints());
}

// Summed in 64 bits so that many corners cannot overflow. The division drops the fraction: 0, 10
// and 10 give 6.
texelDef meanTexel(const face3dDef& face) {
    std::int64_t u = 0;
    std::int64_t v = 0;
    for (const texelDef texel : face.texturePos) {
        u += texel.u;
        v += texel.v;
    }
    return {saturate(u / face.nbPoints()), saturate(v / face.nbPoints())};
}

faceListDef trianglesAroundCenter(obj3dDef& obj, const face3dDef& face) {
    const cornerDef center = {.vertex = obj.addVertex(faceCenter(obj, face)),
                              .normal = face.normalIndexes.empty() ? 0 : obj.addNormal(meanNormal(obj, face)),
                              .texel = meanTexel(face)};
    faceListDef triangles;
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        triangles.push_back(faceLike(
            face, std::array{center, cornerOf(face, corner), cornerOf(face, face.nextCorner(corner))}));
    }
    return triangles;
}

/// New corners that lie `shrink` of the way from the face's own to its centre.
std::vector<cornerDef> addInnerCorners(obj3dDef& obj, const face3dDef& face, float shrink) {
    const vector3dDef center = faceCenter(obj, face);
    const vector3dDef centerNormal = meanNormal(obj, face);
    const texelDef centerTexel = meanTexel(face);
    const auto toward = [&](int from, int to) {
        return from + toInt((static_cast<float>(to) - from) * shrink);
    };
    std::vector<cornerDef> corners;
    for (int position = 0; position < face.nbPoints(); ++position) {
        cornerDef corner = cornerOf(face, position);
        // A copy, because addVertex below appends to the array that this is read from.
        const vector3dDef outer = obj.vertices[corner.vertex].local;
        // With no shrink the copy would coincide with the outline and the ring would have no area,
        // so it is lifted along the normal.
        corner.vertex =
            obj.addVertex(shrink == 0 ? outer + face.normal.local : vectorLerp(outer, center, shrink));
        if (!face.normalIndexes.empty()) {
            corner.normal = obj.addNormal(vectorLerp(obj.normals[corner.normal].local, centerNormal, shrink));
        }
        corner.texel = {toward(corner.texel.u, centerTexel.u), toward(corner.texel.v, centerTexel.v)};
        corners.push_back(corner);
    }
    return corners;
}

faceListDef insetPieces(obj3dDef& obj, const face3dDef& face, float shrink) {
    std::vector<cornerDef> inner = addInnerCorners(obj, face, shrink);
    // Built before the loop below overwrites the normals, so the copy keeps its own blended ones.
    // It is also the first piece, the one that the returned map points to.
    faceListDef pieces = {faceLike(face, inner)};
    // The ring takes the outline's normals at its inner corners too.
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        inner[corner].normal = cornerOf(face, corner).normal;
    }
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        const int next = face.nextCorner(corner);
        // Out along the face's side and back along the copy's keeps the face's winding. A triangle
        // thus becomes 1 + 3 = 4 pieces.
        pieces.push_back(faceLike(
            face, std::array{cornerOf(face, corner), cornerOf(face, next), inner[next], inner[corner]}));
    }
    return pieces;
}

} // namespace

faceMapDef splitFacesMiddle(obj3dDef& obj, std::span<const int> faces) {
    return replace3dFaces(obj, faces,
                          [&](const face3dDef& face) { return trianglesAroundCenter(obj, face); });
}

void splitFaceMiddle(obj3dDef& obj, int face) {
    splitFacesMiddle(obj, {&face, 1});
}

faceMapDef smallFacesMiddle(obj3dDef& obj, std::span<const int> faces, float percent) {
    // 75 percent gives 0.25, a quarter of the way to the centre; 100 gives exactly 0, which
    // selects the lift.
    const float shrink = (100 - percent) / 100;
    faceMapDef newIndexOf =
        replace3dFaces(obj, faces, [&](const face3dDef& face) { return insetPieces(obj, face, shrink); });
    // Lifted corners can leave the old bounding sphere, while corners drawn towards the centre
    // stay within it.
    if (shrink == 0) {
        initObj3dBoundingSphere(obj);
    }
    return newIndexOf;
}

void smallFaceMiddle(obj3dDef& obj, int face, float percent) {
    smallFacesMiddle(obj, {&face, 1}, percent);
}

} // namespace vandrel
