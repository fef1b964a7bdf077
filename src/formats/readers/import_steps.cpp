/*
 * Turns the raw meshes that readers build into the list an import returns. Each mesh first loses
 * its unusable faces, and the survivors get their planes; then it loses its unusable vertices,
 * gets its bounds and is appended, unless no face is left. Damage is gathered beside this in one
 * optional reason, which at the end either refuses the import or goes out with the meshes.
 */
#include "formats/readers/import_steps.h"

#include "geometry/editing/cleanup.h"
#include "render3d/mesh/repeated_corners.h"
#include "render3d/texture/midmap.h"

#include <fmt/format.h>

namespace vandrel {
namespace {

/// Computes their planes in the same pass: the faces of a large mesh are far beyond any cache. Gives the
/// number of faces dropped.
int keepUsableFaces(obj3dDef& mesh) {
    int kept = 0;
    for (face3dDef& face : mesh.faces) {
        if (isUsableFace(mesh, face)) {
            mergeRepeatedCorners(face);
            initFace3dNormal(mesh, face);
            // Compacts in place: `kept` never passes the face being read, so order holds and
            // nothing unread is overwritten. With the second of three faces unusable, the third
            // moves to index 1 and 1 is returned. Until a face is dropped, source and place are
            // the same, and the move is skipped.
            if (face3dDef& place = mesh.faces[kept++]; &place != &face) {
                place = std::move(face);
            }
        }
    }
    const int dropped = mesh.nbFace() - kept;
    mesh.faces.resize(kept);
    return dropped;
}

} // namespace

importedMeshesDef refuseImport(const importHooksDef& hooks, fileReasonDef why) {
    setReason(hooks.why, std::move(why));
    return {};
}

void noteDamage(std::optional<fileReasonDef>& first, fileReasonDef damage) {
    if (!first) {
        first = std::move(damage);
    } else if (damage.reach == damageReach::endsThere) {
        // Only the reach changes; the rest still describes the first damage.
        first->reach = damageReach::endsThere;
    }
}

importedMeshesDef keepWhatIsWhole(importedMeshesDef meshes, const std::optional<fileReasonDef>& damage,
                                  const importHooksDef& hooks) {
    if (damage && meshes.empty()) {
        return refuseImport(hooks, *damage);
    }
    if (damage && hooks.readInPart) {
        hooks.readInPart(*damage);
    }
    return meshes;
}

bool isUsablePosition(vector3dDef position) {
    return positionFits(position);
}

faceFault faceFaultOf(const obj3dDef& obj, std::span<const int> vertices) {
    const auto isInFile = [&](int vertex) { return vertex >= 0 && vertex < obj.nbVertex(); };
    const auto isUsable = [&](int vertex) { return isUsablePosition(obj.vertices[vertex].local); };
    // Must come first, since `isUsable` indexes the vertices unchecked.
    if (!std::ranges::all_of(vertices, isInFile)) {
        return faceFault::missingVertex;
    }
    if (!keepsCornersToMerge(vertices)) {
        return faceFault::tooFewCorners;
    }
    return std::ranges::all_of(vertices, isUsable) ? faceFault::none : faceFault::unusableVertex;
}

bool isUsableFace(const obj3dDef& obj, const face3dDef& face) {
    return faceFaultOf(obj, face.vertexIndexes) == faceFault::none;
}

void tellFacesLeftOut(const importHooksDef& hooks, int count) {
    if (count > 0 && hooks.facesDropped) {
        hooks.facesDropped(count);
    }
}

void addImportedMesh(importedMeshesDef& meshes, obj3dDef mesh, std::string name,
                     const importHooksDef& hooks) {
    // Told even when no face is left and the mesh is then not appended.
    tellFacesLeftOut(hooks, keepUsableFaces(mesh));
    addCheckedMesh(meshes, std::move(mesh), std::move(name));
}

void addCheckedMesh(importedMeshesDef& meshes, obj3dDef mesh, std::string name) {
    if (mesh.faces.empty()) {
        return;
    }
    std::vector<bool> usable(mesh.vertices.size());
    for (int vertex = 0; vertex < mesh.nbVertex(); ++vertex) {
        usable[vertex] = isUsablePosition(mesh.vertices[vertex].local);
    }
    // Takes no corner from a face, as those left use only usable vertices. The bounds come after,
    // so that no unusable position enters them.
    keepVertices(mesh, usable);
    initObj3dBoundingSphere(mesh);
    meshes.push_back({.mesh = newRecord(std::move(mesh)), .name = std::move(name)});
}

importedMeshesDef singleImportedMesh(obj3dDef mesh, const std::string& path, const importHooksDef& hooks) {
    importedMeshesDef meshes;
    addImportedMesh(meshes, std::move(mesh), path, hooks);
    return meshes;
}

void nameUnnamedMeshes(importedMeshesDef& meshes, const std::string& path) {
    for (int position = 0; position < countOf(meshes); ++position) {
        if (meshes[position].name.empty()) {
            // Position 3 gives the path followed by 03. Named meshes count too.
            meshes[position].name = fmt::format("{}{:02}", path, position);
        }
    }
}

std::string_view readTerminatedString(byteReader& in) {
    // Reads through a copy, so `in` has not moved yet.
    const std::string_view rest = asText(byteReader(in).bytes(in.remaining()));
    const std::string_view text = rest.substr(0, rest.find('\0'));
    // The extra one is the NUL. Without a NUL the text is all of `rest`, and the minimum stops at
    // the end.
    in.skip(std::min(text.size() + 1, rest.size()));
    return text;
}

midmapPtr textureFrom(const rasterPtr& raster) {
    return raster ? newMidmap(*raster) : nullptr;
}

} // namespace vandrel
