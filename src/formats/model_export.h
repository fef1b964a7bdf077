#pragma once

// What all writers of foreign files take.

#include "base/io/file_reason.h"
#include "render3d/mesh/obj3d.h"
#include "render3d/scene/camera.h"
#include "render3d/scene/light.h"

#include <optional>
#include <string>
#include <vector>

namespace vandrel {

struct exportedMeshDef {
    const obj3dDef& mesh;
    std::optional<std::string> name; ///< Without one, the writer makes one of the mesh's position.
};

/// Each writer takes from it what its format can hold.
struct exportSceneDef {
    std::vector<exportedMeshDef> meshes;
    std::vector<light3dDef> lights;
    std::optional<camera3dDef> camera;
};

/// False, with the old file intact and the reason in `why` (which may be null), when anything could not be
/// written.
using modelWriterFunc = bool (*)(const std::string& path, const exportSceneDef& scene, fileReasonDef* why);

} // namespace vandrel
