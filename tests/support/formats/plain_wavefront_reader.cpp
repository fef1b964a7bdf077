/*
 * Reads a Wavefront file in two simple passes and compares the result with the quick reader's. The
 * first pass collects vertices, normals, texture coordinates and materials; the second walks the
 * same text again and builds the faces, which can then refer to anything in the file. Both passes
 * share one wobjReadDef. expectReadsAsPlainly runs the two readers on one file and checks their
 * meshes and their counts of dropped faces.
 */
#include "support/formats/plain_wavefront_reader.h"

#include "base/io/files.h"
#include "formats/readers/import_steps.h"
#include "formats/readers/text_scan.h"
#include "formats/readers/wavefront_materials.h"
#include "formats/readers/wavefront_reader.h"
#include "geometry/editing/face_corners.h"
#include "render3d/mesh/repeated_corners.h"
#include "render3d/texture/midmap.h"
#include "support/render3d/mesh_check.h"

namespace vandrel {
namespace {

/// In shares of the image, from its top left corner.
struct textureCoordDef {
    float u = 0;
    float v = 0;
};

/// Faces may name what comes later in the file, so they are read in a second pass.
struct wobjReadDef {
    obj3dDef mesh;
    std::vector<textureCoordDef> coords;
    // Filled in the first pass and searched in the second, so a usemtl line may precede its
    // mtllib.
    wobjLibraryDef library;

    // Where the second pass stands.
    wobjMaterialDef material;
    // Counts the lines gone by, not the total in the mesh. A negative number depends on it: after
    // 4 of 10 vertices, -1 means index 3.
    int verticesPassed = 0;
    int coordsPassed = 0;
    int normalsPassed = 0;
    int droppedFaces = 0; ///< For naming vertices that the file lacks, or too few corners.
};

/// Calls `visit(keyword, rest of the line)`.
template <class Visit>
void forEachLine(std::string_view text, Visit visit) {
    // takeLine shortens this function's own view, so the caller can walk the same text again.
    while (!text.empty()) {
        std::string_view line = takeLine(text);
        const std::string_view keyword = takeWord(line);
        visit(keyword, line);
    }
}

vector3dDef parseMirrored(std::string_view text) {
    const auto [x, y, z] = takeVector(text);
    // Flips the depth axis. This reverses the winding as well, which readFace makes up for by
    // reversing the corners.
    return {x, y, -z};
}

void readAllButFaces(wobjReadDef& state, std::string_view text, const std::string& path) {
    std::size_t faceCount = 0;
    forEachLine(text, [&](std::string_view keyword, std::string_view rest) {
        if (keyword == "f") {
            ++faceCount;
        } else if (keyword == "v") {
            state.mesh.addVertex(parseMirrored(rest));
        } else if (keyword == "vn") {
            const vector3dDef normal = parseMirrored(rest);
            // A normal with an infinite or undefined part is kept as a zero vector, since leaving
            // it out would shift the numbers of all later normals.
            state.mesh.addNormal(isFinite(normal) ? vectorNorm(normal) : vector3dDef{});
        } else if (keyword == "vt") {
            const vector3dDef coord = takeVector(rest);
            // The file measures from the bottom of the image, textureCoordDef from the top: 0.25
            // becomes 0.75.
            state.coords.push_back({.u = coord.x, .v = 1 - coord.y});
        } else if (keyword == "mtllib") {
            loadWObjMtl(state.library, rest, path, {});
        }
    });
    // std::size counts the literal's closing zero, which stands in for the line break: 7 + 1 = 8.
    // A text of 800 bytes thus reserves at most 100 faces, however many bare "f" lines it has.
    constexpr std::size_t shortestFaceLine = std::size("f 1 2 3");
    state.mesh.faces.reserve(std::min(faceCount, text.size() / shortestFaceLine));
    // Must be done before the second pass, where addCorner needs the size of a face's texture.
    state.mesh.textures = state.library.textures;
}

/// Takes one number off a corner such as "7/3/5". It counts from 1, or back from the `passed` elements when
/// negative. None when it is left out or there are no elements.
std::optional<std::int64_t> takeNumber(std::string_view& corner, int passed, int count) {
    // The field is taken off before any check, so the next call finds the next one. In "7//5" the
    // second call gets an empty field and the third gets 5.
    const std::string_view field = takeField(corner, '/');
    if (field.empty() || count == 0) {
        return std::nullopt;
    }
    const std::int64_t number = parseInt(field).value_or(0);
    // With 4 elements passed, -1 gives 3, while 7 gives 6. Zero and text that is no number give
    // -1. The result may lie outside the elements, which the callers handle: addCorner rejects
    // such a vertex, and takeIndex clamps.
    return number < 0 ? passed + number : number - 1;
}

/// Clamped to the `count` elements.
std::optional<int> takeIndex(std::string_view& corner, int passed, int count) {
    const std::optional<std::int64_t> number = takeNumber(corner, passed, count);
    // With 10 elements, 99 in the file gives 98 and then 9, and 0 gives -1 and then 0.
    return number ? std::optional(static_cast<int>(std::clamp<std::int64_t>(*number, 0, count - 1)))
                  : std::nullopt;
}

texelDef texelAt(textureCoordDef coord, const midmapDef& texture) {
    // A share of 0.5 on a texture 64 wide gives 32; shares outside 0 to 1 are not wrapped here.
    return {.u = toInt(std::round(static_cast<float>(texture.width()) * coord.u)),
            .v = toInt(std::round(static_cast<float>(texture.height()) * coord.v))};
}

/// False for a corner at a vertex that the file lacks.
bool addCorner(const wobjReadDef& state, face3dDef& face, std::string_view corner) {
    const obj3dDef& mesh = state.mesh;
    const std::int64_t vertex = takeNumber(corner, state.verticesPassed, mesh.nbVertex()).value_or(-1);
    if (vertex < 0 || vertex >= mesh.nbVertex()) {
        return false;
    }
    face.vertexIndexes.push_back(static_cast<int>(vertex));
    if (corner.empty()) {
        return true;
    }
    // Taken even when the face has no texture, or the normal after it would be read from the wrong
    // field.
    const std::optional<int> coord = takeIndex(corner, state.coordsPassed, countOf(state.coords));
    if (const midmapDef* texture = mesh.textureOf(face); coord && texture != nullptr) {
        face.texturePos.push_back(texelAt(state.coords[*coord], *texture));
    }
    if (const std::optional<int> normal = takeIndex(corner, state.normalsPassed, mesh.nbNormal())) {
        face.normalIndexes.push_back(*normal);
    }
    return true;
}

/// A face has normals or a texture only when every corner gave one.
void chooseDrawMode(face3dDef& face) {
    // A list shorter than the corners could not be matched to them, so one missing normal clears
    // them all. A face without corners passes both tests, but readFace drops it afterwards.
    const bool isSmooth = face.normalIndexes.size() == face.nbPoints();
    if (!isSmooth) {
        face.normalIndexes.clear();
    }
    if (face.texturePos.size() == face.nbPoints()) {
        face.drawFunc = isSmooth ? drawMode::texturePhong : drawMode::textureFlat;
    } else {
        face.drawFunc = isSmooth ? drawMode::phong : drawMode::flat;
        face.textureNumber = noTexture;
        face.texturePos.clear();
    }
}

void readFace(wobjReadDef& state, std::string_view text) {
    face3dDef& face = state.mesh.faces.emplace_back();
    // Set before the corners are read, because addCorner finds the texture through the face.
    face.textureNumber = state.material.textureNumber;
    face.material = state.material.material;
    bool isInFile = true;
    // Stops at the first corner whose vertex is missing, at a comment or at the end of the line.
    for (std::string_view word = takeWord(text); isInFile && !word.empty() && word[0] != '#';
         word = takeWord(text)) {
        isInFile = addCorner(state, face, word);
    }
    if (isInFile) {
        chooseDrawMode(face);
        reverseCorners(face); // Negating z alone would turn the model inside out.
    }
    if (isInFile) {
        mergeRepeatedCorners(face);
    }
    // Checked after merging, which can leave fewer than three corners. The face was added before
    // it was read, so dropping it means removing the last one.
    if (!isInFile || face.nbPoints() < 3) {
        ++state.droppedFaces;
        state.mesh.faces.pop_back();
    }
}

void readFaces(wobjReadDef& state, std::string_view text) {
    forEachLine(text, [&](std::string_view keyword, std::string_view rest) {
        if (keyword == "f") {
            readFace(state, rest);
        } else if (keyword == "v") {
            // The three counters must advance on exactly the lines for which the first pass stored
            // an element, or negative numbers would point elsewhere.
            ++state.verticesPassed;
        } else if (keyword == "vn") {
            ++state.normalsPassed;
        } else if (keyword == "vt") {
            ++state.coordsPassed;
        } else if (keyword == "usemtl") {
            // Stays in force for all faces up to the next usemtl line.
            state.material = findWObjMaterial(state.library, rest);
        }
    });
}

} // namespace

importedMeshesDef loadWObj3dPlainly(const std::string& path, const importHooksDef& hooks) {
    const std::optional<fileBytes> bytes = loadFile(path);
    if (!bytes) {
        // An unreadable file gives no meshes and no call to the hook.
        return {};
    }
    wobjReadDef state;
    readAllButFaces(state, asText(*bytes), path);
    readFaces(state, asText(*bytes));
    // The hook is called once with the total, and not at all when no face was dropped.
    if (state.droppedFaces > 0 && hooks.facesDropped) {
        hooks.facesDropped(state.droppedFaces);
    }
    return singleImportedMesh(std::move(state.mesh), path, hooks);
}

void expectSameMeshes(const importedMeshesDef& quick, const importedMeshesDef& plain) {
    // The assertion leaves the function on a mismatch, so the loop cannot run past the shorter
    // list.
    ASSERT_EQ(quick.size(), plain.size());
    for (std::size_t position = 0; position < quick.size(); ++position) {
        const obj3dDef& one = *quick[position].mesh;
        const obj3dDef& other = *plain[position].mesh;
        EXPECT_EQ(quick[position].name, plain[position].name);
        EXPECT_TRUE(
            std::ranges::equal(one.vertices, other.vertices, {}, &point3dDef::local, &point3dDef::local));
        EXPECT_TRUE(
            std::ranges::equal(one.normals, other.normals, {}, &point3dDef::local, &point3dDef::local));
        EXPECT_TRUE(sameFaces(one.faces, other.faces));
        // Compares whether each texture is present, not its pixels.
        EXPECT_TRUE(std::ranges::equal(one.textures, other.textures, {}, &midmapPtr::operator bool,
                                       &midmapPtr::operator bool));
    }
}

int expectReadsAsPlainly(const std::string& path) {
    int quickDrops = 0;
    int plainDrops = 0;
    // Each reader has its own counter, so the order in which the two arguments are evaluated does
    // not matter. Adding up also allows for a hook called several times.
    expectSameMeshes(loadWObj3dObjects(path, {.facesDropped = [&](int count) { quickDrops += count; }}),
                     loadWObj3dPlainly(path, {.facesDropped = [&](int count) { plainDrops += count; }}));
    EXPECT_EQ(quickDrops, plainDrops);
    return plainDrops;
}

} // namespace vandrel
