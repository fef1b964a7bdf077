/*
 * Tries the readers of other programs' model files on arbitrary bytes. The readers take a path, so
 * each target first writes the bytes to a fixed name in the current folder, then imports that file
 * and prepares, checks and draws every mesh that comes back. There is one target for each entry of
 * `modelFormats`, one that reaches material libraries through a fixed object file, and one that
 * compares a threaded read with a plain one. A broken rule ends in an abort, while a file that
 * yields no meshes passes.
 */
#include "formats/readers/wavefront_reader.h"
#include "fuzz/mesh_trial.h"
#include "fuzz/targets.h"
#include "render3d/mesh/object_chunk.h"
#include "support/base/scratch_dir.h"
#include "support/formats/model_files.h"
#include "support/formats/wavefront_threading.h"

#include <cstdlib>
#include <iostream>

namespace vandrel {
namespace {

void tryMeshes(importedMeshesDef meshes) {
    for (auto& [mesh, name] : meshes) {
        initSegObj3d(*mesh);
        requireSound(*mesh);
        drawMesh(*mesh);
    }
}

/// Every hook is set and every reason put into words, so that what a reader tells on its way is tried too.
void tryImport(modelReaderFunc read, const std::string& path) {
    const auto tell = [](const fileReasonDef& reason) { std::ignore = reasonWords(reason); };
    fileReasonDef why;
    // No texture is ever supplied in place of a missing one, so the reader has to carry on without
    // it. The hooks point to `why` and `tell`, which must live until the read is over.
    const importHooksDef hooks = {
        .findTexture = [&](const std::string&, const fileReasonDef& reason) -> std::optional<std::string> {
            tell(reason);
            return std::nullopt;
        },
        .textureUnread = [&](const std::string&, const fileReasonDef& reason) { tell(reason); },
        .fileLeftOut = [&](namedFileKind, const std::string&, const fileReasonDef& reason) { tell(reason); },
        .facesDropped =
            [](int count) {
                // The hook may be called only when faces were really left out, so a count of zero
                // or less is a failure of the reader.
                if (count <= 0) {
                    std::cerr << "a reader told of no face left out\n";
                    std::abort();
                }
            },
        .readInPart = tell,
        .why = &why};
    tryMeshes(read(path, hooks));
    // Put into words after a good read as well, when `why` may still hold its default.
    tell(why);
}

void tryMaterialLibrary(byteSpan bytes) {
    putFile("input.mtl", asText(bytes));
    // The library is read only because this object names it, and the face uses the material `red`,
    // which the seed defines. All three corners share the one texture position.
    putFile("user.obj", "mtllib input.mtl\nv 0 0 0\nv 9 0 0\nv 0 9 0\nvt 0 1\nusemtl red\nf 1/1 2/1 3/1\n");
    tryImport(loadWObj3dObjects, "user.obj");
}

std::vector<std::string> materialLibrarySeeds() {
    return {"newmtl red\nKa 0.2 0 0\nKd 1 0 0\nKs 1 1 1\nNs 20\nmap_Kd wood.bmp\n"};
}

struct wavefrontReadDef {
    importedMeshesDef meshes;
    int dropped = 0;
};

wavefrontReadDef readWavefrontWith(const wobjThreadingDef& sizes) {
    // Kept in a named variable so that it lives until the load below is done.
    const wobjThreadingFor threading(sizes);
    wavefrontReadDef read;
    // Counts are summed, so the total does not depend on how a reader splits the dropped faces
    // among calls.
    read.meshes = loadWObj3dObjects("input.obj", {.facesDropped = [&](int count) { read.dropped += count; }});
    return read;
}

bool isSameRead(const wavefrontReadDef& one, const wavefrontReadDef& other) {
    // The order of the meshes counts as well: each is compared with the one at the same place in
    // the other read.
    return one.dropped == other.dropped && one.meshes.size() == other.meshes.size() &&
           std::ranges::equal(one.meshes, other.meshes, [](const namedMeshDef& a, const namedMeshDef& b) {
               return a.name == b.name && storedAlike(*a.mesh, *b.mesh);
           });
}

/// Small files read on several threads, as large ones are, must give what they give on one.
void tryWavefrontOnThreads(byteSpan bytes) {
    putFile("input.obj", asText(bytes));
    const wavefrontReadDef alone = readWavefrontWith({});
    wavefrontReadDef shared = readWavefrontWith(fewLinesOnThreads);
    if (!isSameRead(alone, shared)) {
        std::cerr << "the file reads otherwise on several threads\n";
        std::abort();
    }
    // Both reads are alike by now, so trying one of them covers both.
    tryMeshes(std::move(shared.meshes));
}

std::vector<std::string> wavefrontSeeds() {
    // `modelFormats` must have an entry for `.obj`, as the iterator is dereferenced at once.
    const modelFormatDef& format = *std::ranges::find(modelFormats(), ".obj", &modelFormatDef::suffix);
    // The second seed mixes ways to name a vertex. Negative numbers count back from the latest
    // one: with four vertices `-4 -3 -1` means 1, 2 and 4, and after the fifth `-2 -3` means 4 and
    // 3. Its last face asks for vertex 9 of 5.
    return {
        format.make(*triangleCube()),
        "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 1\nvn 0 0 1\nvt 0 0\nvt 1 0\nf 1/1/1 2/2/1 3/1/1\n"
        "f -4 -3 -1\nusemtl red\nf 1//1 2//1 4//1\nv 2 2 2\nf 4 3 2 1\nf 5 -2 -3\nusemtl skin\nf 1 2 9\n"};
}

} // namespace

std::vector<fuzzTargetDef> foreignTargets() {
    std::vector<fuzzTargetDef> targets = {{"mtl", materialLibrarySeeds, tryMaterialLibrary},
                                          {"obj-threads", wavefrontSeeds, tryWavefrontOnThreads}};
    for (const modelFormatDef& format : modelFormats()) {
        const std::string path = "input" + format.suffix;
        // The suffix `.obj` gives the target `obj` and the file `input.obj`. The functions keep a
        // reference to the format, so the list it comes from must outlive the targets.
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
