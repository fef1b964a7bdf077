#include "formats/readers/raw_reader.h"

#include "base/io/files.h"
#include "formats/readers/import_steps.h"
#include "formats/readers/text_scan.h"
#include "formats/readers/vertex_merger.h"
#include "geometry/builders/assembly.h"

namespace vandrel {
namespace {

using triangleDef = std::array<vector3dDef, 3>;

/// Mirrored in z, as a Wavefront file is read, so that both readings of one model agree.
std::optional<triangleDef> parseTriangle(std::string_view line) {
    triangleDef triangle;
    for (vector3dDef& corner : triangle) {
        for (int axis = 0; axis < 3; ++axis) {
            const std::optional<float> number = parseFloat(takeWord(line));
            if (!number) {
                return std::nullopt;
            }
            corner[axis] = axis == 2 ? -*number : *number;
        }
    }
    return triangle;
}

} // namespace

importedMeshesDef loadRaw3dObject(const std::string& path, const importHooksDef& hooks) {
    const std::optional<fileBytes> bytes = loadFile(path, hooks.why);
    if (!bytes) {
        return {};
    }
    vertexMerger merger;
    std::vector<std::array<int, 3>> triangles;
    for (std::string_view text = asText(*bytes); !text.empty();) {
        if (const std::optional<triangleDef> corners = parseTriangle(takeLine(text))) {
            const auto& [a, b, c] = *corners;
            triangles.push_back({merger.vertexAt(a), merger.vertexAt(b), merger.vertexAt(c)});
        }
        hooks.progress(std::ssize(*bytes) - std::ssize(text), std::ssize(*bytes));
    }
    std::ranges::reverse(triangles);
    merger.mesh.faces.reserve(triangles.size());
    for (const auto& [a, b, c] : triangles) {
        addFlatFace(merger.mesh, {c, b, a}); // The mirror turns the order of the corners around.
    }
    importedMeshesDef meshes = singleImportedMesh(std::move(merger.mesh), path, hooks);
    if (meshes.empty()) {
        const bool isText = fileLook(*bytes) == "a text file";
        return refuseImport(hooks,
                            isText ? fileReasonDef{.fault = fileFault::noFaces,
                                                   .detail = "no line holds the nine numbers of a triangle"}
                                   : otherKind(*bytes));
    }
    return meshes;
}

} // namespace vandrel
