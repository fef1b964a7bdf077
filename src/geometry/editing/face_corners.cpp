/*
 * Reads, rebuilds and reorders the corners of a face so that its vertex, normal and texel arrays
 * stay in step. New faces come from assembleFace, which asks a callback for one corner after
 * another; reordering in place goes through changeCornerArrays, which applies one change to each
 * array in use. An empty normal or texel array means that the face lacks that property, and both
 * helpers leave it empty.
 */
#include "geometry/editing/face_corners.h"

namespace vandrel {
namespace {

// `change` must accept arrays of different element types.
template <class Change>
void changeCornerArrays(face3dDef& face, Change change) {
    change(face.vertexIndexes);
    if (!face.normalIndexes.empty()) {
        change(face.normalIndexes);
    }
    if (!face.texturePos.empty()) {
        change(face.texturePos);
    }
}

/// `cornerAt(position)` gives each of the `count` corners.
template <class CornerAt>
face3dDef assembleFace(const face3dDef& model, int count, CornerAt cornerAt) {
    // Without texels the new face gets no texture number either, and the loop below tests that
    // number. The plane is copied, not computed, so a caller whose corners leave it has to refresh
    // it.
    face3dDef face = {.textureNumber = model.texturePos.empty() ? noTexture : model.textureNumber,
                      .drawFunc = model.drawFunc,
                      .material = model.material,
                      .normal = model.normal,
                      .D = model.D};
    for (int position = 0; position < count; ++position) {
        const cornerDef corner = cornerAt(position);
        face.vertexIndexes.push_back(corner.vertex);
        if (!model.normalIndexes.empty()) {
            face.normalIndexes.push_back(corner.normal);
        }
        if (face.textureNumber != noTexture) {
            face.texturePos.push_back(corner.texel);
        }
    }
    return face;
}

} // namespace

cornerDef cornerOf(const face3dDef& face, int corner) {
    // 0 is also a valid index, so ask the face's array, not this value, whether there is a normal.
    return {.vertex = face.vertexIndexes[corner],
            .normal = face.normalIndexes.empty() ? 0 : face.normalIndexes[corner],
            .texel = face.texturePos.empty() ? texelDef{} : face.texturePos[corner]};
}

face3dDef faceLike(const face3dDef& model, std::span<const cornerDef> corners) {
    return assembleFace(model, countOf(corners), [&](int position) { return corners[position]; });
}

// Positions 0, 2, 3 of a face with vertices 5, 6, 7, 8 give 5, 7, 8.
face3dDef pieceOfFace(const face3dDef& face, std::span<const int> positions) {
    return assembleFace(face, countOf(positions),
                        [&](int position) { return cornerOf(face, positions[position]); });
}

void keepCommonArrays(face3dDef& face, const face3dDef& other) {
    if (other.normalIndexes.empty()) {
        face.normalIndexes.clear();
    }
    if (other.texturePos.empty()) {
        face.texturePos.clear();
    }
}

int cornerWithVertex(const face3dDef& face, int vertex) {
    const int* found = std::ranges::find(face.vertexIndexes, vertex);
    return found == face.vertexIndexes.end() ? -1 : static_cast<int>(found - face.vertexIndexes.begin());
}

// `first` must lie between 0 and the corner count. Vertices 5, 6, 7, 8 with `first` 2 become 7, 8,
// 5, 6.
void rotateCorners(face3dDef& face, int first) {
    changeCornerArrays(
        face, [&](auto& values) { std::rotate(values.begin(), values.begin() + first, values.end()); });
}

void reverseCorners(face3dDef& face) {
    changeCornerArrays(face, [](auto& values) { std::reverse(values.begin(), values.end()); });
}

void flipFace(face3dDef& face) {
    reverseCorners(face);
    // Negating both describes the same plane seen from its other side. The vectors behind the
    // normal indices stay as they are.
    face.normal.local = -face.normal.local;
    face.D = -face.D;
}

void makeFacePlain(face3dDef& face) {
    face.normalIndexes.clear();
    face.texturePos.clear();
    face.textureNumber = noTexture;
    face.drawFunc = drawMode::flat;
}

void refreshFacePlane(const obj3dDef& obj, face3dDef& face) {
    const vector3dDef oldNormal = face.normal.local;
    initFace3dNormal(obj, face);
    if (face.normal.local == vector3dDef{}) {
        face.normal.local = oldNormal;
    }
}

vector3dDef faceCenter(const obj3dDef& obj, const face3dDef& face) {
    vector3dDef sum;
    for (const int vertex : face.vertexIndexes) {
        sum += obj.vertices[vertex].local;
    }
    // A face without corners gives the zero sum instead of a division by 0.
    return sum / static_cast<float>(std::max(face.nbPoints(), 1));
}

} // namespace vandrel
