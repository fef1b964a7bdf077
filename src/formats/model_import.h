#pragma once

// What all readers of foreign files take and give. A bad file is refused or repaired, never trusted.

#include "base/io/file_reason.h"
#include "render3d/mesh/obj3d.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vandrel {

/// A mesh with faces, planes and a bounding sphere, but no edges. A mesh that its file leaves unnamed is
/// named after the file's path.
struct namedMeshDef {
    obj3dPtr mesh;
    std::string name;
};

/// Empty when nothing could be read; the reader then says why through its hooks.
using importedMeshesDef = std::vector<namedMeshDef>;

/// What a file that a model names holds for it, or a material that the model names and that none of its
/// libraries holds. A skin is the one picture of a model without materials.
enum class namedFileKind : std::uint8_t { picture, materialLibrary, skin, material };

/// How a reader reaches the user.
struct importHooksDef {
    progressFunc progress = progressEmpty;

    /// Asks for the image to use in place of a 3D Studio texture that cannot be loaded: `why` says that none
    /// was found, or why the one found could not be read. May be empty.
    std::function<std::optional<std::string>(const std::string& missingName, const fileReasonDef& why)>
        findTexture;

    /// Told why the image that `findTexture` gave could not be read. May be empty.
    std::function<void(const std::string& path, const fileReasonDef& why)> textureUnread;

    /// Told of each picture or material library that a model names and that is left out, as `findTexture`
    /// is told, where the format has no question for it. A material that no library holds is told with no
    /// reason. May be empty.
    std::function<void(namedFileKind kind, const std::string& name, const fileReasonDef& why)> fileLeftOut;

    /// Told how many faces were left out because a corner names a vertex that the file lacks or one that is
    /// not finite or beyond reach, because fewer than three corners are left once repeated ones are merged,
    /// or because the text of a face is cut short or holds a number that no float holds. Each face left out
    /// is told once, so the counts add up. May be empty.
    std::function<void(int count)> facesDropped;

    /// Told why a file is read only in part, where the meshes that are whole are still given: those before
    /// the damage, and where `why.reach` says that the reading went on past it, those after it too. May be
    /// empty.
    std::function<void(const fileReasonDef& why)> readInPart;

    /// Where a reader that gives nothing says why. May be null.
    fileReasonDef* why = nullptr;
};

using modelReaderFunc = importedMeshesDef (*)(const std::string& path, const importHooksDef& hooks);

} // namespace vandrel
