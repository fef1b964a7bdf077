#pragma once

// The steps that the readers share.

#include "base/image/raster.h"
#include "base/io/byte_reader.h"
#include "base/io/file_names.h"
#include "formats/model_import.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace vandrel {

constexpr rgbValue whiteRgb = 0xFFFFFF;

/// Gives nothing, and tells the caller why.
[[nodiscard]] importedMeshesDef refuseImport(const importHooksDef& hooks, fileReasonDef why);

/// Keeps in `first` the first damage that a reader meets, which the import tells. Where a later one ends the
/// reading, the reading did not go on to the end of the file, whatever the first one let it do.
void noteDamage(std::optional<fileReasonDef>& first, fileReasonDef damage);

/// The one rule for a file with `damage`: it is refused for the damage where none of `meshes` is whole, and
/// otherwise gives them and tells `hooks.readInPart`. A file without damage gives `meshes` as they are.
[[nodiscard]] importedMeshesDef keepWhatIsWhole(importedMeshesDef meshes,
                                                const std::optional<fileReasonDef>& damage,
                                                const importHooksDef& hooks);

/// Whether a vertex may lie here: finite, and small enough for planes and bounds to be finite too.
[[nodiscard]] bool isUsablePosition(vector3dDef position);

/// Why a face that a file gives at these corners is left out of its mesh, if it is.
enum class faceFault : std::uint8_t {
    none,
    missingVertex,  ///< A corner names a vertex that the file lacks.
    tooFewCorners,  ///< Fewer than three are left once repeated corners are merged.
    unusableVertex, ///< A corner lies where no vertex may (`isUsablePosition`).
};

/// The one rule for the faces of every reader, checked in this order.
[[nodiscard]] faceFault faceFaultOf(const obj3dDef& obj, std::span<const int> vertices);

/// Whether `face` is kept: at least three corners once repeated ones are merged, all at usable vertices of
/// `obj`.
[[nodiscard]] bool isUsableFace(const obj3dDef& obj, const face3dDef& face);

/// Tells `hooks` of `count` faces that `faceFaultOf` left out of one mesh, if there are any.
void tellFacesLeftOut(const importHooksDef& hooks, int count);

/// Merges repeated corners, drops the faces and vertices that are not usable, telling `hooks` of the faces,
/// and computes planes and bounds. Appends the mesh to `meshes` unless no face is left.
void addImportedMesh(importedMeshesDef& meshes, obj3dDef mesh, std::string name, const importHooksDef& hooks);

/// `addImportedMesh` for a mesh whose faces are all usable and have their planes.
void addCheckedMesh(importedMeshesDef& meshes, obj3dDef mesh, std::string name);

/// The same for a file that holds one mesh.
[[nodiscard]] importedMeshesDef singleImportedMesh(obj3dDef mesh, const std::string& path,
                                                   const importHooksDef& hooks);

/// Names each mesh that has no name by `path` and its position.
void nameUnnamedMeshes(importedMeshesDef& meshes, const std::string& path);

/// The bytes up to the next NUL, which is dropped, or up to the end.
std::string_view readTerminatedString(byteReader& in);

/// Null for null and for a raster without pixels.
[[nodiscard]] midmapPtr textureFrom(const rasterPtr& raster);

/// Loads a file that a model names, as `filesNamedBy` finds it. `load` is a loader that takes a path and
/// where to say why it failed. When nothing is loaded, `why` says that no file was found, or why the most
/// likely one could not be read.
template <class Load>
[[nodiscard]] auto loadNamedFile(std::string_view name, const std::string& modelPath, Load load,
                                 fileReasonDef* why = nullptr) {
    std::optional<fileReasonDef> firstFailure;
    for (const std::string& path : filesNamedBy(name, modelPath)) {
        fileReasonDef failure;
        if (auto loaded = load(path, &failure)) {
            return loaded;
        }
        if (!firstFailure) {
            firstFailure = std::move(failure);
        }
    }
    setReason(why, firstFailure.value_or(fileReasonDef{.fault = fileFault::missing}));
    return decltype(load(std::string(), nullptr)){};
}

} // namespace vandrel
