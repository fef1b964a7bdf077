#include "formats/readers/quake_reader.h"

#include "base/core/text.h"
#include "base/image_files/image_files.h"
#include "base/io/file_names.h"
#include "base/io/files.h"
#include "formats/readers/import_steps.h"
#include "geometry/editing/face_corners.h"
#include "render3d/texture/midmap.h"

#include <fmt/format.h>

namespace vandrel {
namespace {

constexpr int md2Version = 8;
constexpr int skinNameSize = 64;
constexpr int texelSize = 4;
constexpr int triangleSize = 12;
constexpr int frameNameSize = 16;
constexpr int frameHeadSize = 6 * sizeof(float) + frameNameSize;
constexpr int packedVertexSize = 4;

/// The parts of a model that are used, each known to lie inside the file.
struct md2SectionsDef {
    int skinWidth = 0;
    int skinHeight = 0;
    byteReader firstSkin;
    byteReader texels;
    byteReader triangles;
    byteReader firstFrame;
};

/// Fails `file` when the section does not lie inside it.
byteReader sectionAt(byteReader& file, std::int32_t offset, std::int64_t size) {
    if (size == 0) {
        return {};
    }
    // A negative number becomes one beyond any file.
    file.seek(static_cast<std::size_t>(offset));
    return file.section(static_cast<std::size_t>(size));
}

std::optional<md2SectionsDef> readSections(byteReader file) {
    if (asText(file.bytes(4)) != "IDP2" || file.i32Little() != md2Version) {
        return std::nullopt;
    }
    std::array<std::int32_t, 15> header{};
    std::ranges::generate(header, [&] { return file.i32Little(); });
    const auto [skinWidth, skinHeight, frameSize, skinCount, vertexCount, texelCount, triangleCount,
                commandCount, frameCount, skinOffset, texelOffset, triangleOffset, frameOffset, commandOffset,
                endOffset] = header;
    if (frameCount < 1 || vertexCount < 1) {
        return std::nullopt;
    }
    const md2SectionsDef sections = {
        .skinWidth = skinWidth,
        .skinHeight = skinHeight,
        .firstSkin = sectionAt(file, skinOffset, skinCount > 0 ? skinNameSize : 0),
        .texels = sectionAt(file, texelOffset, std::int64_t{texelCount} * texelSize),
        .triangles = sectionAt(file, triangleOffset, std::int64_t{triangleCount} * triangleSize),
        .firstFrame =
            sectionAt(file, frameOffset, frameHeadSize + std::int64_t{vertexCount} * packedVertexSize),
    };
    return file.checked(sections);
}

fileReasonDef whyNoSections(byteSpan bytes) {
    byteReader file(bytes);
    if (asText(file.bytes(4)) != "IDP2") {
        return otherKind(bytes);
    }
    const std::int32_t version = file.i32Little();
    if (file.ok() && version != md2Version) {
        return otherVariant(fmt::format("a Quake 2 model of version {}", version),
                            fmt::format("version {}", md2Version));
    }
    return {.fault = fileFault::damaged};
}

/// For a model whose faces were all left out.
fileReasonDef whyNoFace(int faceCount) {
    if (faceCount == 0) {
        return {.fault = fileFault::noFaces};
    }
    return {.fault = fileFault::noFaces,
            .detail = fmt::format("none of its {} has three usable corners",
                                  countedNoun(faceCount, "face", "faces"))};
}

/// The first skin that the model names, or else the picture of the model's own name. A named skin that
/// neither gives is told to `hooks`; a model may name none.
midmapPtr loadSkin(byteReader firstSkin, const std::string& path, const importHooksDef& hooks) {
    std::string_view name = readTerminatedString(firstSkin);
    if (const std::size_t backslash = name.rfind('\\'); backslash != std::string_view::npos) {
        name.remove_prefix(backslash + 1);
    }
    fileReasonDef whyNot;
    if (midmapPtr named = textureFrom(loadNamedFile(name, path, readPcxFile, &whyNot))) {
        return named;
    }
    midmapPtr own = textureFrom(readPcxFile(fileWithoutSuffix(path) + ".pcx"));
    if (!own && !name.empty() && hooks.fileLeftOut) {
        hooks.fileLeftOut(namedFileKind::skin, std::string(name), whyNot);
    }
    return own;
}

/// In pixels of `skin`, whose size may differ from the one in the header.
std::vector<texelDef> readTexels(const md2SectionsDef& sections, const midmapDef* skin) {
    const auto scaled = [](int value, int actual, int stated) {
        return stated > 0 ? value * actual / stated : value;
    };
    byteReader in = sections.texels;
    std::vector<texelDef> texels(in.size() / texelSize);
    for (texelDef& texel : texels) {
        texel = {in.i16Little(), in.i16Little()};
        if (skin != nullptr) {
            texel = {scaled(texel.u, skin->width(), sections.skinWidth),
                     scaled(texel.v, skin->height(), sections.skinHeight)};
        }
    }
    return texels;
}

void readFrame(byteReader in, obj3dDef& mesh) {
    const vector3dDef scale = {in.f32Little(), in.f32Little(), in.f32Little()};
    const vector3dDef translate = {in.f32Little(), in.f32Little(), in.f32Little()};
    in.skip(frameNameSize);
    mesh.vertices.resize(in.remaining() / packedVertexSize);
    for (point3dDef& vertex : mesh.vertices) {
        const byteSpan packed = in.bytes(packedVertexSize);
        for (int axis = 0; axis < 3; ++axis) {
            vertex.local[axis] = static_cast<float>(packed[axis]) * scale[axis] + translate[axis];
        }
    }
}

/// A face at a vertex past the count is left to the import's check of faces, which leaves it out and tells
/// it; one at a texel past the count stays untextured. A model without any texels stays untextured too.
void readTriangles(byteReader in, const std::vector<texelDef>& texels, obj3dDef& mesh) {
    mesh.faces.resize(in.size() / triangleSize);
    for (face3dDef& face : mesh.faces) {
        face.vertexIndexes = {in.u16Little(), in.u16Little(), in.u16Little()};
        const std::array<int, 3> texelIndexes = {in.u16Little(), in.u16Little(), in.u16Little()};
        if (!mesh.textures.empty() && std::ranges::max(texelIndexes) < countOf(texels)) {
            face.textureNumber = 0;
            face.drawFunc = drawMode::texture;
            face.texturePos = {texels[texelIndexes[0]], texels[texelIndexes[1]], texels[texelIndexes[2]]};
        }
        reverseCorners(face);
    }
}

} // namespace

importedMeshesDef loadMd23dObject(const std::string& path, const importHooksDef& hooks) {
    const std::optional<fileBytes> bytes = loadFile(path, hooks.why);
    if (!bytes) {
        return {};
    }
    const std::optional<md2SectionsDef> sections = readSections(byteReader(*bytes));
    if (!sections) {
        return refuseImport(hooks, whyNoSections(*bytes));
    }
    const midmapPtr skin = loadSkin(sections->firstSkin, path, hooks);
    const std::vector<texelDef> texels = readTexels(*sections, skin.get());
    obj3dDef mesh;
    if (skin && !texels.empty()) {
        mesh.textures = {skin};
    }
    readFrame(sections->firstFrame, mesh);
    readTriangles(sections->triangles, texels, mesh);
    const int faceCount = mesh.nbFace();
    importedMeshesDef meshes = singleImportedMesh(std::move(mesh), path, hooks);
    if (meshes.empty()) {
        return refuseImport(hooks, whyNoFace(faceCount));
    }
    return meshes;
}

} // namespace vandrel
