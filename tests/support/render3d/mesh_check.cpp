/*
 * Checks meshes and measures them for tests. isSoundMesh first makes sure that the indices fit,
 * because the checks of faces and edges after it use them without looking; isClosedSolid in turn
 * builds on isSoundMesh. Area and volume both come from areaVector, so they share its corner order
 * and its sign. The checks stop at the first fault and put it in the message of the result.
 */
#include "support/render3d/mesh_check.h"

#include "render3d/mesh/mesh_repair.h"

#include <map>
#include <set>

namespace vandrel {
namespace {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

bool planeIsFresh(const obj3dDef& obj, const face3dDef& face) {
    face3dDef fresh = face;
    initFace3dNormal(obj, fresh);
    // The tolerances grow with the distance from the origin, as rounding errors do. With the first
    // corner 99 away, reach is 100: D may be off by less than 1, and a face of area below 0.1
    // passes untested, because its normal is mostly rounding.
    const float reach = 1 + vectorLen(obj.cornerPosition(face, 0));
    const bool tooSmallToTell = faceArea(obj, face) < 1e-5 * reach * reach;
    return tooSmallToTell || (vectorLen(fresh.normal.local - face.normal.local) < 1e-2F &&
                              std::abs(fresh.D - face.D) < 1e-2F * reach);
}

/// Two neighbouring corners, the last and the first among them, at one vertex.
bool repeatsACorner(const face3dDef& face) {
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        const int next = face.nextCorner(corner);
        // The corner after a face's single corner is that corner itself, which is no repeat. Equal
        // corners that are not neighbours, as in 0, 1, 0, 2, pass.
        if (next != corner && face.vertexIndexes[corner] == face.vertexIndexes[next]) {
            return true;
        }
    }
    return false;
}

// Gives the first fault, or nullptr for none. The test for no corners must stay first, as the
// plane check reads corner 0. Vertex indices are not checked here and must already fit.
const char* faultOf(const obj3dDef& obj, const face3dDef& face) {
    const auto isNormal = [&](int index) { return index >= 0 && index < obj.nbNormal(); };
    if (face.nbPoints() == 0) {
        return "has no corners";
    }
    if (repeatsACorner(face)) {
        return "repeats a corner";
    }
    // Normal indices are optional, but a face that has them needs one for each corner.
    if (!face.normalIndexes.empty() && (face.normalIndexes.size() != face.nbPoints() ||
                                        !std::ranges::all_of(face.normalIndexes, isNormal))) {
        return "has bad normal indices";
    }
    // A negative texture number means no texture, and then there must be no texels either.
    // Otherwise each corner needs one.
    if (face.textureNumber >= obj.nbTexture() ||
        face.texturePos.size() != (face.textureNumber < 0 ? 0 : face.nbPoints())) {
        return "has a bad texture number or texels";
    }
    // The finite tests are not covered by planeIsFresh, which lets a tiny face pass whatever its
    // plane holds.
    if (!isFinite(face.normal.local) || !std::isfinite(face.D) || !planeIsFresh(obj, face)) {
        return "has a stale plane";
    }
    return nullptr;
}

bool usesEdge(const face3dDef& face, const segmentDef& edge) {
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        if (edge.joins(face.vertexIndexes[corner], face.vertexIndexes[face.nextCorner(corner)])) {
            return true;
        }
    }
    return false;
}

std::multiset<std::pair<int, int>> vertexPairs(std::span<const segmentDef> edges) {
    std::multiset<std::pair<int, int>> pairs;
    for (const segmentDef& edge : edges) {
        // The lower index goes first, so 5-2 and 2-5 both become (2, 5). The multiset keeps both,
        // so an edge listed twice is not taken for one listed once, while the order of the list
        // does not count.
        pairs.insert(std::minmax(edge.p1, edge.p2));
    }
    return pairs;
}

AssertionResult edgesAreFresh(const obj3dDef& obj) {
    for (const segmentDef& edge : obj.segments) {
        if (!usesEdge(obj.faces[edge.face1], edge) || !usesEdge(obj.faces[edge.face2], edge)) {
            return AssertionFailure()
                   << "edge " << edge.p1 << "-" << edge.p2 << " names a face that lacks it";
        }
    }
    // A mesh without edges passes, since they are optional. The loop above has tested the faces
    // that the edges name; this compares the edges themselves with a new set made from the faces.
    if (!obj.segments.empty() && vertexPairs(obj.segments) != vertexPairs(makeSegFaces3d(obj.faces))) {
        return AssertionFailure() << "the edges are not those of the faces";
    }
    return AssertionSuccess();
}

/// Twice the face's area along its normal, taken from its first corner.
vector3dDef areaVector(const obj3dDef& obj, const face3dDef& face) {
    vector3dDef sum;
    // Adds up a fan of triangles around the first corner. A unit square has two, each with a cross
    // product of length 1, so the sum has length 2. Parts that turn the other way cancel, so a
    // flat concave face comes out right, and fewer than three corners give zero.
    for (int corner = 2; corner < face.nbPoints(); ++corner) {
        const vector3dDef first = obj.cornerPosition(face, 0);
        sum += vectorCross(obj.cornerPosition(face, corner - 1) - first,
                           obj.cornerPosition(face, corner) - first);
    }
    return sum;
}

} // namespace

AssertionResult isSoundMesh(const obj3dDef& obj) {
    if (!meshIndicesFit(obj) || !std::ranges::all_of(obj.normals, isFinite, &point3dDef::local)) {
        return AssertionFailure() << "an index is out of range or a point is not finite";
    }
    for (int index = 0; index < obj.nbFace(); ++index) {
        if (const char* fault = faultOf(obj, obj.faces[index])) {
            return AssertionFailure() << "face " << index << " " << fault;
        }
    }
    return edgesAreFresh(obj);
}

AssertionResult isClosedSolid(const obj3dDef& obj) {
    if (AssertionResult sound = isSoundMesh(obj); !sound) {
        return sound;
    }
    std::map<std::pair<int, int>, int> balance;
    for (const face3dDef& face : obj.faces) {
        for (int corner = 0; corner < face.nbPoints(); ++corner) {
            const int from = face.vertexIndexes[corner];
            const int to = face.vertexIndexes[face.nextCorner(corner)];
            // Counts +1 for a use from the lower to the higher index and -1 for the opposite. Two
            // neighbours that run 3 to 7 and 7 to 3 cancel to 0; two that both run 3 to 7 leave 2,
            // so a flipped face is reported as an open edge too.
            balance[std::minmax(from, to)] += from < to ? 1 : from > to ? -1 : 0;
        }
    }
    for (const auto& [edge, surplus] : balance) {
        if (surplus != 0) {
            return AssertionFailure() << "edge " << edge.first << "-" << edge.second << " is open";
        }
    }
    // An empty mesh has nothing out of balance and would pass without this.
    return obj.faces.empty() ? AssertionFailure() << "there are no faces" : AssertionSuccess();
}

double meshVolume(const obj3dDef& obj) {
    double volume = 0;
    for (const face3dDef& face : obj.faces) {
        // A sixth of this product is the signed volume between the face and the origin. For a cube
        // of side 20 around the origin, each face gives 10 * 800 / 6, and six of them give 8000.
        // For a closed mesh, the place of the origin does not matter.
        volume += vectorDot(obj.cornerPosition(face, 0), areaVector(obj, face)) / 6.0;
    }
    return volume;
}

double faceArea(const obj3dDef& obj, const face3dDef& face) {
    return vectorLen(areaVector(obj, face)) / 2.0;
}

double meshArea(const obj3dDef& obj) {
    double area = 0;
    for (const face3dDef& face : obj.faces) {
        area += faceArea(obj, face);
    }
    return area;
}

bool sameFace(const face3dDef& a, const face3dDef& b) {
    // Floats are compared exactly, without a tolerance, so a plane that was merely recomputed may
    // count as different.
    return a.vertexIndexes == b.vertexIndexes && a.normalIndexes == b.normalIndexes &&
           a.texturePos == b.texturePos && a.textureNumber == b.textureNumber && a.drawFunc == b.drawFunc &&
           a.visible == b.visible && a.material == b.material && a.normal.local == b.normal.local &&
           a.D == b.D && a.shade == b.shade;
}

AssertionResult sameFaces(std::span<const face3dDef> a, std::span<const face3dDef> b) {
    // The shared faces are compared before the counts, so a differing face is named even when the
    // lengths differ as well.
    for (std::size_t face = 0; face < std::min(a.size(), b.size()); ++face) {
        if (!sameFace(a[face], b[face])) {
            return AssertionFailure() << "face " << face << " differs";
        }
    }
    if (a.size() != b.size()) {
        return AssertionFailure() << a.size() << " faces against " << b.size();
    }
    return AssertionSuccess();
}

AssertionResult isNear(vector3dDef actual, vector3dDef expected, float tolerance) {
    // A distance that is not a number fails this comparison, so NaN is never near anything.
    return vectorLen(actual - expected) <= tolerance
               ? AssertionSuccess()
               : AssertionFailure() << actual << " is not near " << expected;
}

std::ostream& operator<<(std::ostream& out, vector3dDef v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

} // namespace vandrel
