#include "formats/readers/raw_reader.h"

#include "base/core/text.h"
#include "base/io/files.h"
#include "formats/readers/import_steps.h"
#include "formats/readers/text_scan.h"
#include "formats/readers/vertex_merger.h"
#include "geometry/builders/assembly.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace vandrel {
namespace {

using triangleDef = std::array<vector3dDef, 3>;

constexpr int numbersInTriangle = 9;

/// Whether `word` is a number, which may be too large for a float. "nan" and "inf" count only as the whole
/// word, so that "Info" is none.
bool isNumberWord(std::string_view word) {
    word.remove_prefix(word.starts_with('+') ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc::result_out_of_range ||
           (error == std::errc{} && (std::isfinite(value) || end == word.data() + word.size()));
}

/// Whether a line is a triangle's, kept or not: its first word is a number. A line that begins with a letter
/// is a name, a comment or a header, such as the object name "NaN", unless it holds nine numbers in all.
bool isTriangleLine(std::string_view line) {
    const std::string_view first = takeWord(line);
    if (!isNumberWord(first)) {
        return false;
    }
    const bool beginsWithLetter = std::isalpha(static_cast<unsigned char>(first.front())) != 0;
    for (int word = 1; beginsWithLetter && word < numbersInTriangle; ++word) {
        if (!isNumberWord(takeWord(line))) {
            return false;
        }
    }
    return true;
}

/// None for a line cut short, or with a number that no float holds ("nan", "1e39"). Mirrored in z, as a
/// Wavefront file is read, so that both readings of one model agree.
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
    // A file of 4 GiB holds 2^31 lines of one digit.
    std::int64_t linesLeftOut = 0;
    for (std::string_view text = asText(*bytes); !text.empty();) {
        const std::string_view line = takeLine(text);
        if (const std::optional<triangleDef> corners = parseTriangle(line)) {
            const auto& [a, b, c] = *corners;
            triangles.push_back({merger.vertexAt(a), merger.vertexAt(b), merger.vertexAt(c)});
        } else if (isTriangleLine(line)) {
            ++linesLeftOut;
        }
        hooks.progress(std::ssize(*bytes) - std::ssize(text), std::ssize(*bytes));
    }
    tellFacesLeftOut(hooks, saturate(linesLeftOut));
    const std::int64_t triangleLines = std::ssize(triangles) + linesLeftOut;
    std::ranges::reverse(triangles);
    merger.mesh.faces.reserve(triangles.size());
    for (const auto& [a, b, c] : triangles) {
        addFlatFace(merger.mesh, {c, b, a}); // The mirror turns the order of the corners around.
    }
    importedMeshesDef meshes = singleImportedMesh(std::move(merger.mesh), path, hooks);
    if (meshes.empty()) {
        if (fileLook(*bytes) != "a text file") {
            return refuseImport(hooks, otherKind(*bytes));
        }
        return refuseImport(hooks, {.fault = fileFault::noFaces,
                                    .detail = triangleLines == 0
                                                  ? "no line holds the nine numbers of a triangle"
                                                  : fmt::format("none of its {} gives a triangle of three "
                                                                "usable corners",
                                                                countedNoun(triangleLines, "triangle line",
                                                                            "triangle lines"))});
    }
    return meshes;
}

} // namespace vandrel
