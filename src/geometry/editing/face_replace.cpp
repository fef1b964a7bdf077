#include "geometry/editing/face_replace.h"

#include "geometry/editing/edge_finder.h"

#include <algorithm>
#include <numeric>

namespace vandrel {
namespace {

/// The pieces of all listed faces in one array, with the run that each replaced face takes.
struct replacementsDef {
    struct runDef {
        int face = 0;
        int first = 0; ///< In `pieces`.
        int count = 0;
    };

    std::vector<runDef> runs; ///< By face.
    trackedVector<face3dDef> pieces;
    int pieceCorners = 0;

    [[nodiscard]] int addedFaces() const { return countOf(pieces) - countOf(runs); }
    [[nodiscard]] bool anyFaceGrows() const {
        return std::ranges::any_of(runs, [](const runDef& run) { return run.count > 1; });
    }
};

/// Asks for the pieces in the list's order, and asks again for a repeated face only if it kept itself.
replacementsDef collectReplacements(const obj3dDef& obj, std::span<const int> faces,
                                    const piecesFunc& piecesOf) {
    replacementsDef replacements;
    std::vector<bool> replaced(obj.nbFace());
    for (const int face : faces) {
        if (face < 0 || face >= obj.nbFace() || replaced[face]) {
            continue;
        }
        std::optional<faceListDef> pieces = piecesOf(obj.faces[face]);
        if (!pieces) {
            continue;
        }
        replaced[face] = true;
        if (replacements.runs.empty()) {
            // Edits mostly cut every face into as many pieces as the first; room for that many spares
            // regrowing a large array. No more than twice the faces, whatever the first gave.
            replacements.pieces.reserve(
                std::min(faces.size() * pieces->size(), 2 * static_cast<std::size_t>(obj.nbFace())));
        }
        replacements.runs.push_back(
            {.face = face, .first = countOf(replacements.pieces), .count = countOf(*pieces)});
        for (face3dDef& piece : *pieces) {
            replacements.pieceCorners += piece.nbPoints();
            replacements.pieces.push_back(std::move(piece));
        }
    }
    if (!std::ranges::is_sorted(replacements.runs, {}, &replacementsDef::runDef::face)) {
        std::ranges::sort(replacements.runs, {}, &replacementsDef::runDef::face);
    }
    return replacements;
}

/// Writes each face, or the pieces that replace it, through `put` in the order of the faces, tells where each
/// went, and hands each written face to `edges` while it is at hand. `put(face, position)` moves `face` to
/// `position` of the result.
template <class Put>
void mergeInOrder(obj3dDef& obj, replacementsDef& replacements, faceMapDef& newIndexOf, Put put) {
    // Each new edge is first used by a corner of a piece, unless the old edges were stale.
    edgeUpdate edges(obj, replacements.pieceCorners);
    int written = 0;
    auto run = replacements.runs.begin();
    for (int face = 0; face < countOf(newIndexOf); ++face) {
        if (run == replacements.runs.end() || run->face != face) {
            newIndexOf[face] = written;
            edges.add(put(obj.faces[face], written), written);
            ++written;
            continue;
        }
        newIndexOf[face] = run->count == 0 ? removedFace : written;
        for (int piece = run->first; piece < run->first + run->count; ++piece) {
            face3dDef& placed = put(replacements.pieces[piece], written);
            refreshFacePlane(obj, placed);
            edges.add(placed, written);
            ++written;
        }
        ++run;
    }
    edges.finish(written);
}

} // namespace

faceMapDef replace3dFaces(obj3dDef& obj, std::span<const int> faces, const piecesFunc& piecesOf) {
    replacementsDef replacements = collectReplacements(obj, faces, piecesOf);
    faceMapDef newIndexOf(obj.nbFace());
    if (replacements.runs.empty()) {
        std::iota(newIndexOf.begin(), newIndexOf.end(), 0);
        return newIndexOf;
    }
    if (!replacements.anyFaceGrows()) {
        // No face takes more room than it had, so the faces move down within their own array.
        mergeInOrder(obj, replacements, newIndexOf, [&](face3dDef& face, int position) -> face3dDef& {
            face3dDef& target = obj.faces[position];
            if (&target != &face) {
                target = std::move(face);
            }
            return target;
        });
        obj.faces.erase(obj.faces.begin() + (obj.nbFace() + replacements.addedFaces()), obj.faces.end());
        if (obj.faces.size() < obj.faces.capacity() / 2) {
            obj.faces.shrink_to_fit();
        }
    } else {
        trackedVector<face3dDef> result;
        result.reserve(obj.nbFace() + replacements.addedFaces());
        // A face whose corners fit in itself is copied: moving it would write to every old face just before
        // its array is freed.
        mergeInOrder(obj, replacements, newIndexOf, [&](face3dDef& face, int /*position*/) -> face3dDef& {
            return face.nbPoints() <= 4 ? result.emplace_back(std::as_const(face))
                                        : result.emplace_back(std::move(face));
        });
        obj.faces = std::move(result);
    }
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
