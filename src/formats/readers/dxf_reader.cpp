#include "formats/readers/dxf_reader.h"

#include "base/io/file_names.h"
#include "base/io/files.h"
#include "formats/dxf_colors.h"
#include "formats/readers/import_steps.h"
#include "formats/readers/text_scan.h"
#include "formats/readers/vertex_merger.h"
#include "geometry/builders/assembly.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

namespace vandrel {
namespace {

constexpr int typeGroup = 0;
constexpr int nameGroup = 2;
constexpr int layerGroup = 8;
constexpr int colorGroup = 62;
constexpr int colorByLayer = 256;

struct dxfPairDef {
    int group = 0;
    std::string_view value;
};

struct dxfFaceDef {
    cornerArray<int> corners;
    rgbValue color = whiteRgb;
};

struct dxfLayerDef {
    std::string name;
    rgbValue color = whiteRgb;
    vertexMerger merger;
    std::vector<dxfFaceDef> faces;
};

/// A drawing is a run of records: each a pair of group 0 with its type, then the pairs of its fields.
struct dxfReadDef {
    std::string_view text;
    std::string defaultLayerName;
    std::string_view section;
    std::string_view table;
    std::vector<dxfLayerDef> layers;
    std::map<std::string, int, std::less<>> layerByName;
    bool hasSections = false;
    int facesSeen = 0;
    std::map<std::string_view, int> otherEntities; ///< By type, to tell a drawing without faces.
};

dxfPairDef takePair(std::string_view& text) {
    return {.group = parseInt(takeLine(text)).value_or(typeGroup), .value = takeLine(text)};
}

/// Replaces `fields` by the pairs up to the next record.
void takeFields(std::string_view& text, std::vector<dxfPairDef>& fields) {
    fields.clear();
    for (std::string_view rest = text; !rest.empty(); text = rest) {
        const dxfPairDef pair = takePair(rest);
        if (pair.group == typeGroup) {
            return;
        }
        fields.push_back(pair);
    }
}

/// Empty when there is no such field.
std::string_view valueOf(std::span<const dxfPairDef> fields, int group) {
    const auto found = std::ranges::find(fields, group, &dxfPairDef::group);
    return found != fields.end() ? found->value : std::string_view();
}

void addLayer(dxfReadDef& state, std::string_view name, rgbValue color) {
    state.layerByName[std::string(name)] = countOf(state.layers);
    state.layers.push_back({.name = std::string(name), .color = color});
}

void dxfReadLayer(dxfReadDef& state, std::span<const dxfPairDef> fields) {
    // A layer that is switched off has its colour number negated.
    const std::int64_t number = parseInt(valueOf(fields, colorGroup)).value_or(0);
    addLayer(state, valueOf(fields, nameGroup), dxfColor(saturate(std::abs(number))));
}

/// Groups 10 to 13 hold the x of the four corners, 20 to 23 the y and 30 to 33 the z. A triangle repeats a
/// corner, which the import merges.
cornerArray<vector3dDef> readCorners(std::span<const dxfPairDef> fields) {
    cornerArray<vector3dDef> corners(4);
    bool hasFourth = false;
    for (const auto& [group, value] : fields) {
        const int axis = group / 10 - 1;
        const int corner = group % 10;
        if (axis >= 0 && axis < 3 && corner < corners.size()) {
            corners[corner][axis] = parseCoordinate(value);
            hasFourth = hasFourth || corner == 3;
        }
    }
    if (!hasFourth) {
        corners.pop_back();
    }
    return corners;
}

constexpr std::array cornerAxisGroups = {10, 20, 30};

bool hasCorner(std::span<const dxfPairDef> fields, int corner) {
    return std::ranges::all_of(cornerAxisGroups, [&](int axis) {
        return std::ranges::find(fields, axis + corner, &dxfPairDef::group) != fields.end();
    });
}

/// The text without the blank lines after it, which are no part of the drawing.
std::string_view withoutTrailingBlanks(std::string_view text) {
    return text.substr(0,
                       std::ranges::find_if_not(text.rbegin(), text.rend(), isSpace).base() - text.begin());
}

/// Whether a 3DFACE that the end of `drawing` breaks into is kept: its first three corners are whole. Drops
/// from `fields` a pair that the end cuts after its group code, and a fourth corner that lacks a group, whose
/// place is not known: the face is then the triangle of the first three.
bool keepsBrokenOffFace(std::vector<dxfPairDef>& fields, std::string_view drawing) {
    const char* end = drawing.data() + drawing.size();
    std::erase_if(fields, [&](const dxfPairDef& pair) { return pair.value.data() >= end; });
    if (!hasCorner(fields, 3)) {
        std::erase_if(fields, [](const dxfPairDef& pair) {
            return std::ranges::count(cornerAxisGroups, pair.group - 3) > 0;
        });
    }
    return hasCorner(fields, 0) && hasCorner(fields, 1) && hasCorner(fields, 2);
}

void dxfRead3dFace(dxfReadDef& state, std::span<const dxfPairDef> fields) {
    const cornerArray<vector3dDef> corners = readCorners(fields);
    if (state.layers.empty()) {
        addLayer(state, state.defaultLayerName, whiteRgb);
    }
    dxfLayerDef* layer = &state.layers.back();
    dxfFaceDef face;
    for (const auto& [group, value] : fields) {
        if (group == colorGroup) {
            const int number = parseInt(value).value_or(0);
            face.color = number == colorByLayer ? layer->color : dxfColor(number);
        } else if (group == layerGroup && state.layerByName.contains(value)) {
            layer = &state.layers[state.layerByName.find(value)->second];
            face.color = layer->color;
        }
    }
    for (const vector3dDef corner : corners) {
        face.corners.push_back(layer->merger.vertexAt(corner));
    }
    layer->faces.push_back(std::move(face));
}

void readRecord(dxfReadDef& state, std::string_view type, std::span<const dxfPairDef> fields) {
    if (type == "SECTION" || type == "ENDSEC") {
        state.section = valueOf(fields, nameGroup);
        state.hasSections = true;
    } else if (type == "TABLE" || type == "ENDTAB") {
        state.table = valueOf(fields, nameGroup);
    } else if (type == "LAYER" && state.section == "TABLES" && state.table == "LAYER") {
        dxfReadLayer(state, fields);
    } else if (type == "3DFACE" && state.section == "ENTITIES") {
        ++state.facesSeen;
        dxfRead3dFace(state, fields);
    } else if (state.section == "ENTITIES" && type != "EOF") {
        ++state.otherEntities[type];
    }
}

/// What a drawing without a usable face holds instead.
std::string withoutFaces(const dxfReadDef& state) {
    if (state.facesSeen > 0) {
        return fmt::format("its {} 3DFACE entities have no usable corners", state.facesSeen);
    }
    std::string found;
    for (const auto& [type, count] : state.otherEntities) {
        found += fmt::format("{}{} {}", found.empty() ? "" : ", ", count, type);
    }
    return fmt::format("it has no 3DFACE entity, the only kind that is read, and {}",
                       found.empty() ? "no other entity" : "holds " + found);
}

obj3dDef takeMesh(dxfLayerDef& layer) {
    obj3dDef mesh = std::move(layer.merger.mesh);
    mesh.faces.reserve(layer.faces.size());
    for (dxfFaceDef& face : layer.faces) {
        setMaterialColor(addFlatFace(mesh, std::move(face.corners)).material, face.color);
    }
    return mesh;
}

} // namespace

importedMeshesDef loadDxf3dObjects(const std::string& path, const importHooksDef& hooks) {
    const std::optional<fileBytes> bytes = loadFile(path, hooks.why);
    if (!bytes) {
        return {};
    }
    dxfReadDef state = {.text = asText(*bytes), .defaultLayerName = fileWithoutSuffix(path)};
    const std::string_view drawing = withoutTrailingBlanks(state.text);
    std::vector<dxfPairDef> fields;
    takeFields(state.text, fields); // Comments before the first record.
    std::string_view type;
    while (type != "EOF" && !state.text.empty()) {
        type = takePair(state.text).value;
        takeFields(state.text, fields);
        // An entity that the end of the text breaks into is not whole, since its fields may go on, but a face
        // is kept for its corners that are. Blank lines after it are no field.
        const bool isBrokenOff = std::ranges::all_of(state.text, isSpace) && state.section == "ENTITIES" &&
                                 type != "ENDSEC" && type != "EOF";
        if (!isBrokenOff || (type == "3DFACE" && keepsBrokenOffFace(fields, drawing))) {
            readRecord(state, type, fields);
        }
        hooks.progress(std::ssize(*bytes) - std::ssize(state.text), std::ssize(*bytes));
    }
    hooks.progress(100, 100);

    importedMeshesDef meshes;
    for (dxfLayerDef& layer : state.layers) {
        addImportedMesh(meshes, takeMesh(layer), layer.name, hooks);
    }
    // Every section ends with its own record, and the drawing with EOF: a text that ends inside the entities
    // is cut short, and nothing follows the damage.
    const bool isCut = state.section == "ENTITIES" && type != "EOF";
    if (meshes.empty() && !isCut) {
        return refuseImport(hooks, state.hasSections ? fileReasonDef{.fault = fileFault::noFaces,
                                                                     .detail = withoutFaces(state)}
                                                     : otherKind(*bytes));
    }
    nameUnnamedMeshes(meshes, path);
    return keepWhatIsWhole(std::move(meshes),
                           isCut ? std::optional(damagedAtByte(drawing.size())) : std::nullopt, hooks);
}

} // namespace vandrel
