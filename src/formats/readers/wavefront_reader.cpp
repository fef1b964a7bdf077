#include "formats/readers/wavefront_reader.h"

#include "base/io/files.h"
#include "formats/readers/import_steps.h"
#include "formats/readers/text_scan.h"
#include "formats/readers/wavefront_materials.h"
#include "render3d/texture/midmap.h"

#include <charconv>
#include <cstring>
#include <ranges>
#include <span>

namespace vandrel {
namespace {

/// In shares of the image, from its top left corner.
struct textureCoordDef {
    float u = 0;
    float v = 0;
};

constexpr int leftOut = -1;

/// A corner as its line names it, counted from 0. A vertex outside any file is `leftOut`, as is a texture
/// coordinate or normal that the corner does not name; the others are clamped once their count is known.
struct cornerNumbersDef {
    int vertex = leftOut;
    int coord = leftOut;
    int normal = leftOut;
};

/// The faces from `firstFace` on take the material that a "usemtl" line names.
struct materialRunDef {
    int firstFace = 0;
    std::string_view name;
};

/// Faces may name what comes later in the file, vertices and materials alike: the lines are read in one
/// pass, and the faces are made from their numbers at the end.
struct wobjReadDef {
    obj3dDef mesh;
    std::vector<textureCoordDef> coords;
    wobjLibraryDef library;
    std::vector<cornerNumbersDef> corners;
    std::vector<int> faceEnds; ///< Where the corners of each face end in `corners`.
    std::vector<materialRunDef> materialRuns = {{}};
};

/// A line's words are cut at blanks, tabs and carriage returns. `at` moves over what is taken.
struct lineScanDef {
    const char* at;
    const char* end;

    void skipBlanks() {
        while (at != end && isSpace(*at)) {
            ++at;
        }
    }

    std::string_view word() {
        skipBlanks();
        const char* start = at;
        while (at != end && !isSpace(*at)) {
            ++at;
        }
        return {start, at};
    }

    [[nodiscard]] std::string_view rest() const { return {at, end}; }
};

/// As `parseCoordinate`, quicker for a word that starts a number at once.
float coordinateOf(std::string_view word) {
    double value = 0;
    if (!word.empty() && word[0] != '+' &&
        std::from_chars(word.data(), word.data() + word.size(), value).ec == std::errc{}) {
        const auto narrowed = static_cast<float>(value);
        return std::isfinite(narrowed) ? narrowed : std::numeric_limits<float>::quiet_NaN();
    }
    return parseCoordinate(word);
}

vector3dDef vectorOf(lineScanDef& line) {
    const float x = coordinateOf(line.word());
    const float y = coordinateOf(line.word());
    return {x, y, coordinateOf(line.word())};
}

/// As `parseInt`, quicker for a field that starts a number at once. 0 for no number.
int wholeNumberOf(std::string_view field) {
    int value = 0;
    if (!field.empty() && field[0] != '+' &&
        std::from_chars(field.data(), field.data() + field.size(), value).ec == std::errc{}) {
        return value;
    }
    return parseInt(field).value_or(0);
}

/// A number of a corner counts from 1, or back from the `passed` elements when negative. `leftOut` for an
/// empty field, and for a number before the first element.
int indexOf(std::string_view field, int passed) {
    if (field.empty()) {
        return leftOut;
    }
    const std::int64_t number = wholeNumberOf(field);
    const std::int64_t index = number < 0 ? passed + number : number - 1;
    return index < 0 ? leftOut
                     : static_cast<int>(std::min<std::int64_t>(index, std::numeric_limits<int>::max()));
}

/// A texture coordinate or normal before the first is the first, as the plain clamp has it.
int clampedIndexOf(std::string_view field, int passed) {
    return field.empty() ? leftOut : std::max(indexOf(field, passed), 0);
}

/// A corner such as "7", "7/3", "7/3/5" or "7//5".
void readCorner(wobjReadDef& state, std::string_view corner) {
    const int vertex = indexOf(takeField(corner, '/'), state.mesh.nbVertex());
    const int coord = clampedIndexOf(takeField(corner, '/'), countOf(state.coords));
    state.corners.push_back({.vertex = vertex,
                             .coord = coord,
                             .normal = clampedIndexOf(takeField(corner, '/'), state.mesh.nbNormal())});
}

void readFaceLine(wobjReadDef& state, lineScanDef& line) {
    for (std::string_view word = line.word(); !word.empty() && word[0] != '#'; word = line.word()) {
        readCorner(state, word);
    }
    state.faceEnds.push_back(countOf(state.corners));
}

/// "usemtl" with the name that the next faces take. A run that has no face yet is replaced.
void readMaterialLine(wobjReadDef& state, std::string_view name) {
    const int faceCount = countOf(state.faceEnds);
    if (state.materialRuns.back().firstFace == faceCount && faceCount > 0) {
        state.materialRuns.back().name = name;
    } else {
        state.materialRuns.push_back({.firstFace = faceCount, .name = name});
    }
}

void readLine(wobjReadDef& state, lineScanDef line, const std::string& path) {
    const std::string_view keyword = line.word();
    if (keyword == "v") {
        const auto [x, y, z] = vectorOf(line);
        state.mesh.addVertex({x, y, -z});
    } else if (keyword == "f") {
        readFaceLine(state, line);
    } else if (keyword == "vt") {
        const vector3dDef coord = vectorOf(line);
        state.coords.push_back({.u = coord.x, .v = 1 - coord.y});
    } else if (keyword == "vn") {
        const auto [x, y, z] = vectorOf(line);
        const vector3dDef normal = {x, y, -z};
        state.mesh.addNormal(isFinite(normal) ? vectorNorm(normal) : vector3dDef{});
    } else if (keyword == "usemtl") {
        readMaterialLine(state, line.rest());
    } else if (keyword == "mtllib") {
        loadWObjMtl(state.library, line.rest(), path);
    }
}

void readLines(wobjReadDef& state, std::string_view text, const std::string& path) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        const void* found = std::memchr(at, '\n', end - at);
        const char* lineEnd = found != nullptr ? static_cast<const char*>(found) : end;
        readLine(state, {.at = at, .end = lineEnd}, path);
        at = lineEnd == end ? end : lineEnd + 1;
    }
}

texelDef texelAt(textureCoordDef coord, const midmapDef& texture) {
    return {.u = toInt(std::round(static_cast<float>(texture.width()) * coord.u)),
            .v = toInt(std::round(static_cast<float>(texture.height()) * coord.v))};
}

/// Clamped to the `count` elements; none when the corner names none or there are none.
std::optional<int> clamped(int index, int count) {
    return index == leftOut || count == 0 ? std::nullopt : std::optional(std::min(index, count - 1));
}

/// A face has normals or a texture only when every corner gave one.
void chooseDrawMode(face3dDef& face) {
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

/// The corners go in reverse: negating z alone would turn the model inside out.
face3dDef faceOf(const wobjReadDef& state, std::span<const cornerNumbersDef> corners,
                 const wobjMaterialDef& material) {
    const obj3dDef& mesh = state.mesh;
    face3dDef face = {.textureNumber = material.textureNumber, .material = material.material};
    const midmapDef* texture = mesh.textureOf(face);
    face.vertexIndexes.reserve(countOf(corners));
    for (const cornerNumbersDef& corner : std::views::reverse(corners)) {
        face.vertexIndexes.push_back(corner.vertex);
        if (const std::optional<int> coord = clamped(corner.coord, countOf(state.coords)); coord && texture) {
            face.texturePos.push_back(texelAt(state.coords[*coord], *texture));
        }
        if (const std::optional<int> normal = clamped(corner.normal, mesh.nbNormal())) {
            face.normalIndexes.push_back(*normal);
        }
    }
    chooseDrawMode(face);
    return face;
}

/// Gives the number of faces left out for naming vertices that the file lacks.
int makeFaces(wobjReadDef& state) {
    state.mesh.textures = state.library.textures;
    state.mesh.faces.reserve(state.faceEnds.size());
    const auto isInFile = [&](const cornerNumbersDef& corner) {
        return corner.vertex != leftOut && corner.vertex < state.mesh.nbVertex();
    };
    int dropped = 0;
    int start = 0;
    auto run = state.materialRuns.begin();
    wobjMaterialDef material;
    for (int face = 0; face < countOf(state.faceEnds); ++face) {
        for (; run != state.materialRuns.end() && run->firstFace == face; ++run) {
            material = run == state.materialRuns.begin() ? wobjMaterialDef{}
                                                         : findWObjMaterial(state.library, run->name);
        }
        const std::span corners(state.corners.begin() + start, state.corners.begin() + state.faceEnds[face]);
        start = state.faceEnds[face];
        if (!std::ranges::all_of(corners, isInFile)) {
            ++dropped;
        } else if (corners.size() >= 3) {
            state.mesh.faces.push_back(faceOf(state, corners, material));
        }
    }
    return dropped;
}

} // namespace

importedMeshesDef loadWObj3dObjects(const std::string& path, const importHooksDef& hooks) {
    const std::optional<fileBytes> bytes = loadFile(path);
    if (!bytes) {
        return {};
    }
    wobjReadDef state;
    readLines(state, asText(*bytes), path);
    const int dropped = makeFaces(state);
    if (dropped > 0 && hooks.facesDropped) {
        hooks.facesDropped(dropped);
    }
    return singleImportedMesh(std::move(state.mesh), path);
}

} // namespace vandrel
