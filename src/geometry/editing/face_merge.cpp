/*
 * Joins two neighbouring faces into one by cutting out the run of sides they share. Both faces are
 * first turned to start at one end of that run, then the union's corners are strung together and
 * installed, with or without tests of plane, look and convexity. Installing deletes a face, which
 * renumbers the later ones and updates the edges, so indices that a caller holds may no longer
 * fit.
 */
#include "geometry/editing/face_merge.h"

#include "geometry/editing/edge_finder.h"
#include "geometry/editing/face_replace.h"
#include "geometry/editing/face_tests.h"

namespace vandrel {
namespace {

/// Corner positions count from `start` and wrap.
struct outlineDef {
    const face3dDef& face;
    int start;

    [[nodiscard]] int position(int offset) const { return wrapIndex(start + offset, face.nbPoints()); }
    [[nodiscard]] int operator[](int offset) const { return face.vertexIndexes[position(offset)]; }
};

/// Turns both faces to start at one end of the first run of vertices they share. False when they share
/// none, or are each other's reversed twin.
bool alignAtSharedRun(face3dDef& a, face3dDef& b) {
    std::vector<int> ofB(b.vertexIndexes.begin(), b.vertexIndexes.end());
    std::ranges::sort(ofB);
    const int* shared =
        std::ranges::find_if(a.vertexIndexes, [&](int v) { return std::ranges::binary_search(ofB, v); });
    if (shared == a.vertexIndexes.end()) {
        return false;
    }
    outlineDef first = {a, cornerWithVertex(a, *shared)};
    outlineDef second = {b, cornerWithVertex(b, *shared)};
    // A corner whose two neighbours match crosswise lies inside the run, so the walk goes on,
    // forward in `a` and backward in `b`. With a = 1 2 3 4 and b = 2 1 5 6 it stops at once at
    // vertex 1, and the faces become 1 2 3 4 and 1 5 6 2.
    for (int steps = 0; first[1] == second[-1] && first[-1] == second[1]; ++first.start, --second.start) {
        if (++steps > a.nbPoints()) {
            return false;
        }
    }
    rotateCorners(a, first.position(0));
    rotateCorners(b, second.position(0));
    return true;
}

/// The union of two aligned faces, where the shared run goes forward in `a`. It looks like `model`.
std::optional<face3dDef> joinOutlines(const face3dDef& a, const face3dDef& b, face3dDef model) {
    int run = 1;
    while (run < std::min(a.nbPoints(), b.nbPoints()) &&
           a.vertexIndexes[run] == b.vertexIndexes[b.nbPoints() - run]) {
        ++run;
    }
    // `run` counts vertices, so 1 is a mere touch. In the example above it is 2, and 4 + 4 - 4 + 2
    // = 6 corners remain: 1 5 6 2 from `b`, then 3 4 from `a`.
    if (run < 2 || a.nbPoints() + b.nbPoints() - 2 * run + 2 < 3) {
        return std::nullopt;
    }
    std::vector<cornerDef> corners;
    for (int corner = 0; corner <= b.nbPoints() - run + 1; ++corner) {
        corners.push_back(cornerOf(b, corner));
    }
    for (int corner = run; corner < a.nbPoints(); ++corner) {
        corners.push_back(cornerOf(a, corner));
    }
    keepCommonArrays(model, a);
    keepCommonArrays(model, b);
    return faceLike(model, corners);
}

std::optional<face3dDef> mergedFace(obj3dDef& obj, int first, int second) {
    face3dDef& a = obj.faces[first];
    face3dDef& b = obj.faces[second];
    if (first == second || a.nbPoints() < 2 || b.nbPoints() < 2 || !alignAtSharedRun(a, b)) {
        return std::nullopt;
    }
    const face3dDef& kept = obj.faces[std::min(first, second)];
    // Alignment may stop at either end of the run, so this asks in which face it goes forward. If
    // just one vertex is shared, either order finds a run of 1 and gives nothing.
    return a.vertexIndexes[1] == b.vertexIndexes.back() ? joinOutlines(a, b, kept) : joinOutlines(b, a, kept);
}

std::optional<face3dDef> checkedMergedFace(obj3dDef& obj, int first, int second) {
    const face3dDef& a = obj.faces[first];
    const face3dDef& b = obj.faces[second];
    if (areBackToBack(a, b) || !is3dFacesCoplanar(obj, a, b) || !face3dCompatibles(a, b)) {
        return std::nullopt;
    }
    std::optional<face3dDef> merged = mergedFace(obj, first, second);
    return merged && is3dFaceConvex(obj, *merged) ? std::move(merged) : std::nullopt;
}

bool install(obj3dDef& obj, int first, int second, std::optional<face3dDef> merged) {
    if (merged) {
        refreshFacePlane(obj, *merged);
        // The lower slot is filled before the deletion, which moves down only faces after the
        // higher one.
        obj.faces[std::min(first, second)] = std::move(*merged);
        rm3dFace(obj, std::max(first, second));
    }
    // Moving the face out leaves the optional engaged, so this still tells whether a merge took
    // place.
    return merged.has_value();
}

} // namespace

bool merge3dFaces(obj3dDef& obj, int first, int second) {
    return install(obj, first, second, checkedMergedFace(obj, first, second));
}

bool merge3dUncheckFaces(obj3dDef& obj, int first, int second) {
    return install(obj, first, second, mergedFace(obj, first, second));
}

bool removeEgde(obj3dDef& obj, int a, int b) {
    const int edge = findEdge(obj, a, b);
    if (edge == noEdge) {
        return false;
    }
    const auto [p1, first, p2, second] = obj.segments[edge];
    const face3dDef& one = obj.faces[first];
    const face3dDef& other = obj.faces[second];
    return one.drawFunc == other.drawFunc &&
           (!isTextured(one.drawFunc) || one.textureNumber == other.textureNumber) &&
           merge3dUncheckFaces(obj, first, second);
}

} // namespace vandrel
