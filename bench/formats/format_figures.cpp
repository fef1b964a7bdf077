#include "bench/support/figures.h"
#include "formats/readers/wavefront_reader.h"
#include "formats/writers/c_writer.h"
#include "formats/writers/dxf_writer.h"
#include "formats/writers/pov_writer.h"
#include "formats/writers/vrml_writer.h"
#include "formats/writers/wavefront_writer.h"
#include "support/base/scratch_dir.h"
#include "support/formats/model_files.h"
#include "support/formats/wavefront_threading.h"
#include "support/render3d/sample_meshes.h"

#include <tiny_obj_loader.h>

#include <limits>

namespace vandrel {
namespace {

// Ten times as many still fit the 16-bit counts of the binary formats.
constexpr int fewFaces = 6'000;
constexpr double tenfoldLimit = 15;

/// A failure must not pass for a quick success.
void require(bool succeeded) {
    if (!succeeded) {
        std::abort();
    }
}

/// Sizes at which even a file of a million triangles is read on the calling thread alone.
constexpr wobjThreadingDef oneThread = {.shortestStretch = std::numeric_limits<std::size_t>::max(),
                                        .fewestFacesOnAThread = std::numeric_limits<int>::max()};

// Our reader's first run of a large file is often the slowest of all.
constexpr int wavefrontRounds = 5;

/// Our reader, which shares a file this large among up to eight threads, against tinyobjloader on one.
/// `ourThreading` sets from which sizes on ours does.
double wavefrontOverTinyObj(const wobjThreadingDef& ourThreading) {
    const scratchDir folder;
    require(saveWObj3dObjects("big.obj", {.meshes = {{*sampleSphere(1'000'000)}}}));
    const wobjThreadingFor threading(ourThreading);
    return bestRatio(
        [] { return coldSeconds([] { require(!loadWObj3dObjects("big.obj").empty()); }); },
        [] { return coldSeconds([] { require(tinyobj::ObjReader().ParseFromFile("big.obj")); }); },
        wavefrontRounds);
}

template <class Seconds>
figureDef tenfoldFigure(const std::string& what, Seconds secondsFor) {
    return {.name = what + ": ten times the faces", .limit = tenfoldLimit, .measure = [=] {
                const scratchDir folder;
                return growthRatio([&](int faceCount) { return secondsFor(*sampleSphere(faceCount)); },
                                   10 * fewFaces, fewFaces);
            }};
}

figureDef readerFigure(const std::string& suffix) {
    return tenfoldFigure("read " + suffix, [=](const obj3dDef& mesh) {
        const modelFormatDef& format = *std::ranges::find(modelFormats(), suffix, &modelFormatDef::suffix);
        putFile("model", format.make(mesh));
        return bestSeconds([&] { require(!format.read("model", {}).empty()); });
    });
}

/// Every face has a material of its own, the hardest case for the writers that group them.
figureDef writerFigure(const std::string& suffix, modelWriterFunc write) {
    return tenfoldFigure("write " + suffix, [=](obj3dDef mesh) {
        for (int face = 0; face < mesh.nbFace(); ++face) {
            mesh.faces[face].material = {.r = face % 256, .g = face / 256};
        }
        return bestSeconds([&] { require(write("model", {.meshes = {{mesh}}}, nullptr)); });
    });
}

const figureTable figures = {
    {.name = "read an OBJ of a million triangles / tinyobjloader",
     .limit = 0.4,
     .measure = [] { return wavefrontOverTinyObj({}); }},
    {.name = "read an OBJ of a million triangles on one thread / tinyobjloader",
     .limit = 1,
     .measure = [] { return wavefrontOverTinyObj(oneThread); }},
    readerFigure(".3ds"),
    readerFigure(".wrl"),
    readerFigure(".lwo"),
    readerFigure(".md2"),
    readerFigure(".dxf"),
    readerFigure(".obj"),
    readerFigure(".raw"),
    writerFigure(".wrl", saveVrml3dObjects),
    writerFigure(".dxf", saveDxf3dObjects),
    writerFigure(".obj", saveWObj3dObjects),
    writerFigure(".pov", writePovFile),
    writerFigure(".c", save3dObjectInC),
};

} // namespace
} // namespace vandrel
