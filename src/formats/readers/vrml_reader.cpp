#include "formats/readers/vrml_reader.h"

#include "base/core/limits.h"
#include "base/core/text.h"
#include "base/io/files.h"
#include "formats/readers/import_steps.h"
#include "formats/readers/text_scan.h"
#include "formats/readers/vertex_merger.h"

#include <fmt/format.h>

namespace vandrel {
namespace {

constexpr materialDef vrmlMaterial = {.ambient = 51, .diffuse = 204};
constexpr int endOfFace = -1;
constexpr int noPoint = -1;

struct vrmlReadDef {
    const importHooksDef& hooks;
    std::string_view text;
    std::string_view defName;
    obj3dDef points; ///< Of the last Coordinate3.
    std::int64_t copiedPoints = 0;
    std::int64_t facesRead = 0; ///< Kept or left out.
    importedMeshesDef meshes;
};

bool isBracket(char character) {
    return character == '{' || character == '}' || character == '[' || character == ']';
}

bool isGap(char character) {
    return isSpace(character) || character == ',';
}

void skipGapsAndComments(std::string_view& text) {
    while (!text.empty() && (isGap(text.front()) || text.front() == '#')) {
        if (text.front() == '#') {
            takeUntil(text, [](char character) { return character == '\n' || character == '\r'; });
        } else {
            text.remove_prefix(1);
        }
    }
}

std::size_t quotedLength(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && text[length] != '"') {
        length += text[length] == '\\' ? 2 : 1;
    }
    return std::min(length + 1, text.size());
}

/// A bracket, a brace, a quoted string or a run of other characters. Empty at the end of the text.
std::string_view vrmlReadWord(std::string_view& text) {
    skipGapsAndComments(text);
    if (text.empty() || (!isBracket(text.front()) && text.front() != '"')) {
        return takeUntil(text, [](char character) { return isGap(character) || isBracket(character); });
    }
    const std::string_view word = text.substr(0, text.front() == '"' ? quotedLength(text) : 1);
    text.remove_prefix(word.size());
    return word;
}

/// Takes the next word only when it is `wanted`.
bool acceptWord(std::string_view& text, std::string_view wanted) {
    skipGapsAndComments(text);
    std::string_view rest = text;
    const bool matches = vrmlReadWord(rest) == wanted;
    text = matches ? rest : text;
    return matches;
}

/// Reads a node from its "{" to its own "}", handing `visit` each word that is no brace. `visit` may read on.
/// False when the text ends first.
template <class Visit>
bool readNode(std::string_view& text, Visit visit) {
    std::int64_t depth = acceptWord(text, "{") ? 1 : 0;
    while (depth > 0 && !text.empty()) {
        const std::string_view word = vrmlReadWord(text);
        if (word == "{") {
            ++depth;
        } else if (word == "}") {
            --depth;
        } else {
            visit(word);
        }
    }
    return depth == 0;
}

/// Reads a node, handing `visit` each value in the bracketed list of its field `field`. False when the text
/// ends inside that list.
template <class Visit>
bool readListField(std::string_view& text, std::string_view field, Visit visit) {
    bool inList = false;
    readNode(text, [&](std::string_view word) {
        if (!inList) {
            inList = word == field && acceptWord(text, "[");
        } else if (word == "]") {
            inList = false;
        } else if (!word.empty()) {
            visit(word);
        }
    });
    return !inList;
}

void vrmlReadCoordinate3(vrmlReadDef& state) {
    state.points.vertices.clear();
    vector3dDef point;
    int axis = 0;
    readListField(state.text, "point", [&](std::string_view word) {
        point[axis] = parseCoordinate(word);
        axis = (axis + 1) % 3;
        if (axis == 0) {
            state.points.addVertex(point);
        }
    });
}

/// The faces of an IndexedFaceSet, last first.
trackedVector<face3dDef> readFaces(vrmlReadDef& state) {
    std::vector<cornerArray<int>> runs(1);
    const bool isListClosed = readListField(state.text, "coordIndex", [&](std::string_view word) {
        const int index = parseInt(word).value_or(0);
        if (index != endOfFace) {
            runs.back().push_back(index);
        } else if (!runs.back().empty()) {
            runs.emplace_back();
        }
    });
    // The last face of a list may end at its "]", but one that the end of the text cuts is no face.
    if (!isListClosed) {
        runs.back().clear();
    }
    trackedVector<face3dDef> faces;
    faces.reserve(runs.size());
    // The run after the last -1 may be empty, which is no face.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (!run->empty()) {
            faces.push_back({.vertexIndexes = std::move(*run), .material = vrmlMaterial});
        }
    }
    return faces;
}

/// Renumbers `faces` and gives the points that they use. A corner that names no point still names none.
trackedVector<point3dDef> pointsUsedBy(trackedVector<face3dDef>& faces, const obj3dDef& points) {
    vertexMerger merger;
    for (face3dDef& face : faces) {
        for (int& vertex : face.vertexIndexes) {
            const bool isPoint = vertex >= 0 && vertex < points.nbVertex();
            vertex = isPoint ? merger.vertexAt(points.vertices[vertex].local) : noPoint;
        }
    }
    return std::move(merger.mesh.vertices);
}

void vrmlReadIndexedFaceSet(vrmlReadDef& state) {
    obj3dDef mesh = {.faces = readFaces(state)};
    if (mesh.faces.empty()) {
        return;
    }
    state.facesRead += std::ssize(mesh.faces);
    // A mesh takes all points, used or not, until the copies of a small file would fill the memory.
    state.copiedPoints += state.points.nbVertex();
    const bool copiesFit = meshSizeFits(static_cast<double>(state.copiedPoints));
    mesh.vertices = copiesFit ? state.points.vertices : pointsUsedBy(mesh.faces, state.points);
    addImportedMesh(state.meshes, std::move(mesh), std::string(state.defName), state.hooks);
}

/// False when the text ends inside the Separator.
bool vrmlReadSeparator(vrmlReadDef& state) {
    return readNode(state.text, [&](std::string_view word) {
        if (word == "DEF") {
            state.defName = vrmlReadWord(state.text);
        } else if (word == "Coordinate3") {
            vrmlReadCoordinate3(state);
        } else if (word == "IndexedFaceSet") {
            vrmlReadIndexedFaceSet(state);
        }
    });
}

} // namespace

importedMeshesDef loadVrml3dObjects(const std::string& path, const importHooksDef& hooks) {
    const std::optional<fileBytes> bytes = loadFile(path, hooks.why);
    if (!bytes) {
        return {};
    }
    if (!asText(*bytes).starts_with("#VRML V")) {
        return refuseImport(hooks, otherKind(*bytes));
    }
    vrmlReadDef state = {.hooks = hooks, .text = asText(*bytes)};
    for (std::string_view word; word != "Separator" && !state.text.empty();) {
        word = vrmlReadWord(state.text);
        if (word == "DEF") {
            state.defName = vrmlReadWord(state.text);
        }
    }
    const bool isWhole = vrmlReadSeparator(state);
    // Later versions share the first line but hold their geometry in other nodes.
    if (state.meshes.empty() && !asText(*bytes).starts_with("#VRML V1.0")) {
        return refuseImport(hooks, otherVariant(fileLook(*bytes), "VRML 1.0"));
    }
    if (state.meshes.empty() && isWhole) {
        return refuseImport(
            hooks, {.fault = fileFault::noFaces,
                    .detail = state.facesRead > 0
                                  ? fmt::format("none of its {} has three usable corners",
                                                countedNoun(state.facesRead, "face", "faces"))
                                  : "it has no IndexedFaceSet with its Coordinate3 in a Separator, the VRML "
                                    "1.0 geometry that is read"});
    }
    std::ranges::reverse(state.meshes);
    nameUnnamedMeshes(state.meshes, path);
    // A world is cut short only by the end of its text, so nothing follows the damage.
    return keepWhatIsWhole(std::move(state.meshes),
                           isWhole ? std::nullopt : std::optional(damagedAtByte(bytes->size())), hooks);
}

} // namespace vandrel
