/*
 * Answers whether two faces lie in one plane, face the same way and look alike, and whether one
 * face is convex. The plane tests read the stored normal and `D`, which must be up to date.
 * Convexity is worked out from vertex positions alone, so it can be asked of a merged face whose
 * plane has not been refreshed yet.
 */
#include "geometry/editing/face_tests.h"

#include "geometry/editing/face_corners.h"

namespace vandrel {
namespace {

// `a` is a copy, so giving it the colour of `b` leaves every other field to decide.
bool sameMaterial(materialDef a, const materialDef& b) {
    a.color = b.color;
    return a == b;
}

bool texelsAgree(const face3dDef& a, const face3dDef& b) {
    for (int corner = 0; corner < a.nbPoints(); ++corner) {
        const int shared = cornerWithVertex(b, a.vertexIndexes[corner]);
        if (shared >= 0 && cornerOf(a, corner).texel != cornerOf(b, shared).texel) {
            return false;
        }
    }
    return true;
}

} // namespace

bool liesInPlaneOf(const obj3dDef& obj, const face3dDef& face, const face3dDef& planeFace) {
    return std::ranges::all_of(face.vertexIndexes, [&](int vertex) {
        return std::abs(planeFace.D - vectorDot(planeFace.normal.local, obj.vertices[vertex].local)) <=
               planeTolerance;
    });
}

bool is3dFacesCoplanar(const obj3dDef& obj, const face3dDef& a, const face3dDef& b) {
    // Both ways are needed: a small face may lie within tolerance of a large one's plane while the
    // large one's far corners lie well off the plane of the small one.
    return liesInPlaneOf(obj, a, b) && liesInPlaneOf(obj, b, a);
}

bool areBackToBack(const face3dDef& a, const face3dDef& b) {
    return vectorDot(a.normal.local, b.normal.local) < 0;
}

vector3dDef turnThrough(vector3dDef previous, vector3dDef here, vector3dDef next) {
    constexpr float coordinateError = 4 * std::numeric_limits<float>::epsilon();
    const vector3dDef in = here - previous;
    const vector3dDef out = next - here;
    const vector3dDef turn = vectorCross(in, out);
    const float sides = vectorLen(in) + vectorLen(out);
    // The limit grows with the distance from the origin, as coordinates there are coarser. At
    // distance 1000 with two sides of length 1, a cross product shorter than about 0.00096 counts
    // as straight.
    return vectorLen(turn) > coordinateError * (vectorLen(here) + sides) * sides ? turn : vector3dDef{};
}

vector3dDef turnAtCorner(const obj3dDef& obj, const face3dDef& face, int corner) {
    const vector3dDef here = obj.cornerPosition(face, corner);
    const vector3dDef previous = obj.cornerPosition(face, face.previousCorner(corner));
    if (previous == here) {
        return {};
    }
    int next = face.nextCorner(corner);
    // This ends, at the latest, at the previous corner, which is known to lie elsewhere.
    while (obj.cornerPosition(face, next) == here) {
        next = face.nextCorner(next);
    }
    return turnThrough(previous, here, obj.cornerPosition(face, next));
}

bool is3dFaceConvex(const obj3dDef& obj, const face3dDef& face) {
    vector3dDef previous;
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        const vector3dDef turn = turnAtCorner(obj, face, corner);
        if (vectorDot(turn, previous) < 0) {
            return false;
        }
        // Straight corners are skipped, so that one between a left and a right turn does not hide
        // the change. Around a flat outline such changes come in pairs, so the last turn need not
        // be compared with the first.
        previous = turn == vector3dDef{} ? previous : turn;
    }
    return true;
}

bool face3dCompatibles(const face3dDef& a, const face3dDef& b) {
    if (a.drawFunc != b.drawFunc) {
        return false;
    }
    if (isTextured(a.drawFunc)) {
        return a.textureNumber == b.textureNumber && texelsAgree(a, b);
    }
    return a.drawFunc == drawMode::point || a.drawFunc == drawMode::edge ||
           sameMaterial(a.material, b.material);
}

} // namespace vandrel
