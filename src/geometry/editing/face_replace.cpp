#include "geometry/editing/face_replace.h"

#include "geometry/editing/edge_finder.h"

#include <numeric>

namespace vandrel {

faceMapDef replace3dFaces(obj3dDef& obj, std::span<const int> faces, const piecesFunc& piecesOf) {
    std::vector<std::optional<faceListDef>> replacements(obj.nbFace());
    int newCount = obj.nbFace();
    bool changed = false;
    for (const int face : faces) {
        if (face >= 0 && face < obj.nbFace() && !replacements[face]) {
            replacements[face] = piecesOf(obj.faces[face]);
            newCount += replacements[face] ? countOf(*replacements[face]) - 1 : 0;
            changed = changed || replacements[face];
        }
    }
    faceMapDef newIndexOf(obj.nbFace());
    std::iota(newIndexOf.begin(), newIndexOf.end(), 0);
    if (!changed) {
        return newIndexOf;
    }
    trackedVector<face3dDef> result;
    result.reserve(newCount);
    for (int face = 0; face < obj.nbFace(); ++face) {
        std::optional<faceListDef> pieces = std::move(replacements[face]);
        newIndexOf[face] = pieces && pieces->empty() ? removedFace : countOf(result);
        if (!pieces) {
            result.push_back(std::move(obj.faces[face]));
            continue;
        }
        for (face3dDef& piece : *pieces) {
            refreshFacePlane(obj, result.emplace_back(std::move(piece)));
        }
    }
    obj.faces = std::move(result);
    updateEdges(obj);
    return newIndexOf;
}

faceMapDef replaceEvery3dFace(obj3dDef& obj, const piecesFunc& piecesOf) {
    std::vector<int> all(obj.nbFace());
    std::iota(all.begin(), all.end(), 0);
    return replace3dFaces(obj, all, piecesOf);
}

void replace3dFace(obj3dDef& obj, int face, faceListDef pieces) {
    replace3dFaces(obj, {&face, 1}, [&](const face3dDef&) { return std::move(pieces); });
}

faceMapDef rm3dFaces(obj3dDef& obj, std::span<const int> faces) {
    return replace3dFaces(obj, faces, [](const face3dDef&) { return faceListDef{}; });
}

void rm3dFace(obj3dDef& obj, int face) {
    rm3dFaces(obj, {&face, 1});
}

} // namespace vandrel
