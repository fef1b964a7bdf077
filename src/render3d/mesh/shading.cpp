/*
 * Switches a mesh between flat and smooth shading. Smoothing resets all faces to flat, lets each
 * edge under the crease angle add its two faces' normals to sums per vertex, then stores the
 * normalised sums. It reads the face normals, which must be current.
 */
#include "render3d/mesh/shading.h"

#include "base/core/fixed.h"

#include <numbers>
#include <optional>

namespace vandrel {
namespace {

using normalSumsDef = std::vector<std::optional<vector3dDef>>;

float cosineOf(float degrees) {
    const int whole = toInt(degrees);
    return static_cast<float>(whole) == degrees
               ? floatCos(whole)
               : static_cast<float>(std::cos(degrees * std::numbers::pi / 180));
}

// Runs once for each smooth edge of a face, so a face with two of them weighs double at all its
// corners.
void smoothFace(face3dDef& face, normalSumsDef& sums) {
    face.drawFunc = drawMode::phong;
    for (const int vertex : face.vertexIndexes) {
        sums[vertex] = sums[vertex].value_or(vector3dDef{}) + face.normal.local;
    }
}

void storeNormals(obj3dDef& obj, const normalSumsDef& sums) {
    std::vector<int> normalOfVertex(sums.size());
    for (int vertex = 0; vertex < obj.nbVertex(); ++vertex) {
        // A vertex without a sum keeps index 0, which no phong face reads.
        if (const auto& sum = sums[vertex]) {
            normalOfVertex[vertex] = obj.addNormal(vectorNorm(*sum));
        }
    }
    for (face3dDef& face : obj.faces) {
        if (face.drawFunc == drawMode::phong) {
            for (const int vertex : face.vertexIndexes) {
                face.normalIndexes.push_back(normalOfVertex[vertex]);
            }
        }
    }
}

} // namespace

void flatObj3d(obj3dDef& obj) {
    for (face3dDef& face : obj.faces) {
        face.normalIndexes = cornerArray<int>();
        face.drawFunc = drawMode::flat;
    }
    obj.normals = trackedVector<point3dDef>();
}

void phongObj3d(obj3dDef& obj, float creaseDegrees) {
    const float creaseCosine = cosineOf(creaseDegrees);
    // Must come first: storeNormals appends to the normal indexes and picks faces by their phong
    // mode.
    flatObj3d(obj);
    normalSumsDef sums(obj.vertices.size());
    for (const segmentDef& edge : obj.segments) {
        face3dDef& first = obj.faces[edge.face1];
        face3dDef& second = obj.faces[edge.face2];
        const float cosine = vectorDot(first.normal.local, second.normal.local);
        // A greater cosine is a smaller angle: at a crease of 60 degrees (0.5), faces 45 degrees
        // apart (0.71) blend, those 90 apart (0) do not.
        if (cosine > creaseCosine && cosine != 1) {
            smoothFace(first, sums);
            smoothFace(second, sums);
        }
    }
    storeNormals(obj, sums);
}

} // namespace vandrel
