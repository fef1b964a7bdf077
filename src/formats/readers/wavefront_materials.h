#pragma once

#include "formats/model_import.h"
#include "render3d/mesh/obj3d.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace vandrel {

struct wobjMaterialDef {
    materialDef material = {.diffuse = 75};
    int textureNumber = noTexture;
};

/// The materials of all libraries of one Wavefront model.
struct wobjLibraryDef {
    std::map<std::string, wobjMaterialDef> materials; ///< The newest of each name.
    trackedVector<midmapPtr> textures;
    std::map<std::string, midmapPtr> imageByName;        ///< Hundreds of materials may name one large image.
    std::set<std::string, std::less<>> librariesLeftOut; ///< Each told once, however many lines name it.
};

/// Adds the library that a "mtllib" line of the model names by `argument`, if it can be opened, and tells
/// `hooks` of a library that cannot be, and of the pictures that it names and that cannot be loaded.
void loadWObjMtl(wobjLibraryDef& library, std::string_view argument, const std::string& modelPath,
                 const importHooksDef& hooks);

/// The material that a "usemtl" line names by `argument`, or else the default one.
[[nodiscard]] wobjMaterialDef findWObjMaterial(const wobjLibraryDef& library, std::string_view argument);

/// The name that a "usemtl" line gives by `argument`, as the user is told it, when it is not empty and names
/// neither a material of the libraries nor the default one.
[[nodiscard]] std::optional<std::string> wobjMaterialLeftOut(const wobjLibraryDef& library,
                                                             std::string_view argument);

} // namespace vandrel
