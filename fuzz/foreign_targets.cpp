#include "formats/readers/wavefront_reader.h"
#include "fuzz/mesh_trial.h"
#include "fuzz/targets.h"
#include "support/base/scratch_dir.h"
#include "support/formats/model_files.h"

namespace vandrel {
namespace {

void tryImport(modelReaderFunc read, const std::string& path) {
    for (auto& [mesh, name] : read(path, {})) {
        initSegObj3d(*mesh);
        requireSound(*mesh);
        drawMesh(*mesh);
    }
}

void tryMaterialLibrary(byteSpan bytes) {
    putFile("input.mtl", asText(bytes));
    putFile("user.obj", "mtllib input.mtl\nv 0 0 0\nv 9 0 0\nv 0 9 0\nvt 0 1\nusemtl red\nf 1/1 2/1 3/1\n");
    tryImport(loadWObj3dObjects, "user.obj");
}

std::vector<std::string> materialLibrarySeeds() {
    return {"newmtl red\nKa 0.2 0 0\nKd 1 0 0\nKs 1 1 1\nNs 20\nmap_Kd wood.bmp\n"};
}

} // namespace

std::vector<fuzzTargetDef> foreignTargets() {
    std::vector<fuzzTargetDef> targets = {{"mtl", materialLibrarySeeds, tryMaterialLibrary}};
    for (const modelFormatDef& format : modelFormats()) {
        const std::string path = "input" + format.suffix;
        targets.push_back({.name = format.suffix.substr(1),
                           .seeds = [&format] { return std::vector{format.make(*triangleCube())}; },
                           .read =
                               [&format, path](byteSpan bytes) {
                                   putFile(path, asText(bytes));
                                   tryImport(format.read, path);
                               }});
    }
    return targets;
}

} // namespace vandrel
