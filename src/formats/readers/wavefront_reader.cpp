#include "formats/readers/wavefront_reader.h"

#include "base/core/text.h"
#include "base/core/worker_threads.h"
#include "base/io/files.h"
#include "formats/readers/import_steps.h"
#include "formats/readers/text_scan.h"
#include "formats/readers/wavefront_materials.h"
#include "render3d/mesh/repeated_corners.h"
#include "render3d/texture/midmap.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <system_error>
#include <utility>

namespace vandrel {
namespace {

/// In shares of the image, from its top left corner.
struct textureCoordDef {
    float u = 0;
    float v = 0;
};

constexpr int leftOut = -1;

/// The corners of all faces as their lines name them, counted from 0. A vertex before the first is `leftOut`,
/// as is a texture coordinate or normal that a corner does not name; the others are clamped once their count
/// is known. Most files give no texture coordinates or no normals, and then lack those arrays.
struct cornerListDef {
    trackedVector<int> vertices;
    trackedVector<int> coords;   ///< Empty, or one for each corner.
    trackedVector<int> normals;  ///< Empty, or one for each corner.
    trackedVector<int> faceEnds; ///< Where the corners of each face end.

    void add(int vertex, int coord, int normal) {
        addOptional(coords, coord);
        addOptional(normals, normal);
        vertices.push_back(vertex);
    }

    [[nodiscard]] int nbFace() const { return countOf(faceEnds); }

private:
    void addOptional(trackedVector<int>& numbers, int number) const {
        if (number != leftOut && numbers.size() < vertices.size()) {
            numbers.resize(vertices.size(), leftOut);
        }
        if (number != leftOut || !numbers.empty()) {
            numbers.push_back(number);
        }
    }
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
    cornerListDef corners;
    std::vector<materialRunDef> materialRuns = {{}};
    std::vector<std::string_view> libraryNames; ///< Of the "mtllib" lines, loaded once all lines are read.
    bool countedBack = false;                   ///< Whether a corner counted back from the elements passed.
};

[[nodiscard]] constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// `std::from_chars` for an int, quicker for the short unsigned numbers that fill the face lines.
std::from_chars_result readWhole(const char* first, const char* last, int& value) {
    // Nine digits always fit an int.
    constexpr std::ptrdiff_t safeDigits = 9;
    int number = 0;
    const char* at = first;
    for (; at != last && at - first < safeDigits && isDigit(*at); ++at) {
        number = number * 10 + (*at - '0');
    }
    if (at == first || (at != last && isDigit(*at))) {
        return std::from_chars(first, last, value);
    }
    value = number;
    return {at, std::errc{}};
}

/// `std::from_chars` for a double, quicker for a plain decimal of at most 15 digits: its digits make an
/// exact double, and one division by an exact power of ten rounds as the full reading does.
std::from_chars_result readDecimal(const char* first, const char* last, double& value) {
    constexpr int exactDigits = 15;
    static constexpr std::array<double, exactDigits + 1> powersOfTen = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* at = first;
    const bool isNegative = at != last && *at == '-';
    at += isNegative ? 1 : 0;
    std::int64_t digits = 0;
    int digitCount = 0;
    int fractionCount = 0;
    const auto takeDigits = [&](int& count) {
        for (; at != last && isDigit(*at) && digitCount <= exactDigits; ++at, ++digitCount, ++count) {
            digits = digits * 10 + (*at - '0');
        }
    };
    int wholeCount = 0;
    takeDigits(wholeCount);
    if (at != last && *at == '.') {
        ++at;
        takeDigits(fractionCount);
    }
    const bool isPlain =
        digitCount > 0 && digitCount <= exactDigits && (at == last || (*at != 'e' && *at != 'E'));
    if (!isPlain) {
        return std::from_chars(first, last, value);
    }
    const double magnitude = static_cast<double>(digits) / powersOfTen[fractionCount];
    value = isNegative ? -magnitude : magnitude;
    return {at, std::errc{}};
}

/// A line's words are cut at blanks, tabs and carriage returns. `at` moves over what is taken.
struct lineScanDef {
    const char* at;
    const char* end;

    void skipBlanks() {
        while (at != end && isSpace(*at)) {
            ++at;
        }
    }

    void skipWord() {
        while (at != end && !isSpace(*at)) {
            ++at;
        }
    }

    std::string_view word() {
        skipBlanks();
        const char* start = at;
        skipWord();
        return {start, at};
    }

    [[nodiscard]] std::string_view rest() const { return {at, end}; }

    [[nodiscard]] bool atWordEnd() const { return at == end || isSpace(*at); }

    /// The next word as `parseCoordinate` reads it, from the bytes at once when they start a number.
    float coordinate() {
        skipBlanks();
        const char* const start = at;
        double value = 0;
        const auto [stop, error] = readDecimal(start, end, value);
        at = stop;
        skipWord();
        if (error != std::errc{}) {
            return parseCoordinate({start, at});
        }
        const auto narrowed = static_cast<float>(value);
        return std::isfinite(narrowed) ? narrowed : std::numeric_limits<float>::quiet_NaN();
    }

    vector3dDef vector() {
        const float x = coordinate();
        const float y = coordinate();
        return {x, y, coordinate()};
    }
};

/// As `parseInt`, quicker for a field that starts a number at once. 0 for no number.
int wholeNumberOf(std::string_view field) {
    int value = 0;
    const bool isPlain = readWhole(field.data(), field.data() + field.size(), value).ec == std::errc{};
    return isPlain ? value : parseInt(field).value_or(0);
}

/// A number of a corner counts from 1, or back from the `passed` elements when negative, which sets
/// `countedBack`. `leftOut` for a number before the first element.
int indexFor(std::int64_t number, int passed, bool& countedBack) {
    countedBack = countedBack || number < 0;
    const std::int64_t index = number < 0 ? passed + number : number - 1;
    return index < 0 ? leftOut
                     : static_cast<int>(std::min<std::int64_t>(index, std::numeric_limits<int>::max()));
}

/// `leftOut` for an empty field.
int indexOf(std::string_view field, int passed, bool& countedBack) {
    return field.empty() ? leftOut : indexFor(wholeNumberOf(field), passed, countedBack);
}

/// Takes the vertex off a corner, at once when it is a plain number that ends the corner or its field.
int takeVertexIndex(std::string_view& corner, int passed, bool& countedBack) {
    int number = 0;
    const char* const end = corner.data() + corner.size();
    const auto [stop, error] = readWhole(corner.data(), end, number);
    if (error != std::errc{} || (stop != end && *stop != '/')) {
        return indexOf(takeField(corner, '/'), passed, countedBack);
    }
    corner.remove_prefix(std::min<std::size_t>(stop - corner.data() + 1, corner.size()));
    return indexFor(number, passed, countedBack);
}

/// A texture coordinate or normal before the first is the first, as the plain clamp has it.
int clampedIndexOf(std::string_view field, int passed, bool& countedBack) {
    return field.empty() ? leftOut : std::max(indexOf(field, passed, countedBack), 0);
}

/// A corner such as "7", "7/3", "7/3/5" or "7//5".
void readCorner(wobjReadDef& state, std::string_view corner) {
    const int vertex = takeVertexIndex(corner, state.mesh.nbVertex(), state.countedBack);
    if (corner.empty()) {
        state.corners.add(vertex, leftOut, leftOut);
        return;
    }
    const int coord = clampedIndexOf(takeField(corner, '/'), countOf(state.coords), state.countedBack);
    const int normal = clampedIndexOf(takeField(corner, '/'), state.mesh.nbNormal(), state.countedBack);
    state.corners.add(vertex, coord, normal);
}

/// A corner that is a plain number is read from the bytes at once.
void readFaceLine(wobjReadDef& state, lineScanDef& line) {
    for (line.skipBlanks(); line.at != line.end && *line.at != '#'; line.skipBlanks()) {
        const char* const start = line.at;
        int number = 0;
        const auto [stop, error] = readWhole(start, line.end, number);
        line.at = stop;
        if (error == std::errc{} && line.atWordEnd()) {
            state.corners.add(indexFor(number, state.mesh.nbVertex(), state.countedBack), leftOut, leftOut);
        } else {
            line.at = start;
            readCorner(state, line.word());
        }
    }
    state.corners.faceEnds.push_back(countOf(state.corners.vertices));
}

/// "usemtl" with the name that the faces from `faceCount` on take. A run that has no face yet is replaced.
void addMaterialRun(std::vector<materialRunDef>& runs, int faceCount, std::string_view name) {
    if (runs.back().firstFace == faceCount && faceCount > 0) {
        runs.back().name = name;
    } else {
        runs.push_back({.firstFace = faceCount, .name = name});
    }
}

void readLine(wobjReadDef& state, lineScanDef line) {
    const std::string_view keyword = line.word();
    if (keyword == "v") {
        const auto [x, y, z] = line.vector();
        state.mesh.addVertex({x, y, -z});
    } else if (keyword == "f") {
        readFaceLine(state, line);
    } else if (keyword == "vt") {
        const vector3dDef coord = line.vector();
        state.coords.push_back({.u = coord.x, .v = 1 - coord.y});
    } else if (keyword == "vn") {
        const auto [x, y, z] = line.vector();
        const vector3dDef normal = {x, y, -z};
        state.mesh.addNormal(isFinite(normal) ? vectorNorm(normal) : vector3dDef{});
    } else if (keyword == "usemtl") {
        addMaterialRun(state.materialRuns, state.corners.nbFace(), line.rest());
    } else if (keyword == "mtllib") {
        state.libraryNames.push_back(line.rest());
    }
}

/// How many elements of each kind lines gave.
struct elementCountsDef {
    std::size_t corners = 0;
    std::size_t faces = 0;
    std::size_t vertices = 0;
    std::size_t normals = 0;
    std::size_t coords = 0;

    elementCountsDef& operator+=(const elementCountsDef& more) {
        corners += more.corners;
        faces += more.faces;
        vertices += more.vertices;
        normals += more.normals;
        coords += more.coords;
        return *this;
    }
};

elementCountsDef countsOf(const wobjReadDef& read) {
    return {.corners = read.corners.vertices.size(),
            .faces = read.corners.faceEnds.size(),
            .vertices = read.mesh.vertices.size(),
            .normals = read.mesh.normals.size(),
            .coords = read.coords.size()};
}

/// Every element is counted by an int, and a file of 4 GiB can give more faces or vertices than one counts.
constexpr std::size_t mostElements = std::numeric_limits<int>::max();

[[nodiscard]] bool isOverfull(const elementCountsDef& counts) {
    return std::max({counts.corners, counts.faces, counts.vertices, counts.normals, counts.coords}) >
           mostElements;
}

/// The kind of element of which there are more than an int counts, if any.
std::optional<std::string_view> overfullKindOf(const elementCountsDef& counts) {
    const std::array<std::pair<std::size_t, std::string_view>, 5> kinds = {
        {{counts.corners, "corners"},
         {counts.faces, "faces"},
         {counts.vertices, "vertices"},
         {counts.normals, "normals"},
         {counts.coords, "texture coordinates"}}};
    for (const auto& [count, kind] : kinds) {
        if (count > mostElements) {
            return kind;
        }
    }
    return std::nullopt;
}

/// With `stopsOnCountingBack`, stops after the first line whose corners count back. Stops too after the line
/// that gives more elements of one kind than an int counts; nothing read is then used, as the file is
/// refused.
void readLines(wobjReadDef& state, std::string_view text, bool stopsOnCountingBack = false) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && !(stopsOnCountingBack && state.countedBack) && !isOverfull(countsOf(state))) {
        const void* found = std::memchr(at, '\n', end - at);
        const char* lineEnd = found != nullptr ? static_cast<const char*>(found) : end;
        readLine(state, {.at = at, .end = lineEnd});
        at = lineEnd == end ? end : lineEnd + 1;
    }
}

/// The work of a large file is shared by threads. Their number follows the size alone, so that a file is
/// cut the same way on every machine.
constexpr int maxThreads = 8;

/// Read by every file, on whatever thread reads it, while a test may set them; the sizes follow no machine
/// either. The mesh read is the same for any sizes, so each is read on its own.
std::atomic<std::size_t> shortestStretch = wobjThreadingDef{}.shortestStretch;
std::atomic<int> fewestFacesOnAThread = wobjThreadingDef{}.fewestFacesOnAThread;

/// Cuts `text` after line feeds into pieces of about the same size.
std::vector<std::string_view> stretchesOf(std::string_view text) {
    const std::size_t wanted =
        std::min<std::size_t>(maxThreads, text.size() / shortestStretch.load(std::memory_order_relaxed) + 1);
    std::vector<std::string_view> stretches;
    const std::size_t step = text.size() / wanted;
    while (!text.empty()) {
        const std::size_t cut =
            stretches.size() + 1 == wanted ? std::string_view::npos : text.find('\n', step);
        const std::size_t length = cut == std::string_view::npos ? text.size() : cut + 1;
        stretches.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return stretches;
}

template <class Elements>
void append(Elements& elements, const Elements& more) {
    elements.insert(elements.end(), more.begin(), more.end());
}

/// What all stretches gave. A stretch that stopped where a corner counted back gave no more than its lines
/// give in the whole file.
elementCountsDef totalCountsOf(const wobjReadDef& state, const std::vector<wobjReadDef>& later) {
    elementCountsDef total = countsOf(state);
    for (const wobjReadDef& next : later) {
        total += countsOf(next);
    }
    return total;
}

/// Room for the elements of all stretches, so that joining them copies each once.
void reserveForAll(wobjReadDef& state, const elementCountsDef& total) {
    state.corners.vertices.reserve(total.corners);
    state.corners.faceEnds.reserve(total.faces);
    state.mesh.vertices.reserve(total.vertices);
    state.mesh.normals.reserve(total.normals);
    state.coords.reserve(total.coords);
}

/// Joins the optional numbers of two corner lists: one for each corner as soon as either has them.
void appendOptional(trackedVector<int>& numbers, int cornerCount, const trackedVector<int>& more,
                    int moreCount) {
    if (numbers.empty() && more.empty()) {
        return;
    }
    numbers.resize(cornerCount, leftOut);
    append(numbers, more);
    numbers.resize(cornerCount + moreCount, leftOut);
}

/// Appends what the lines after those of `state` gave. Corners in `next` name elements of the whole file,
/// as none counted back. Together they hold few enough elements of each kind for an int to count.
void appendStretch(wobjReadDef& state, const wobjReadDef& next) {
    cornerListDef& corners = state.corners;
    const int cornerCount = countOf(corners.vertices);
    const int faceCount = corners.nbFace();
    appendOptional(corners.coords, cornerCount, next.corners.coords, countOf(next.corners.vertices));
    appendOptional(corners.normals, cornerCount, next.corners.normals, countOf(next.corners.vertices));
    append(corners.vertices, next.corners.vertices);
    for (const int end : next.corners.faceEnds) {
        corners.faceEnds.push_back(cornerCount + end);
    }
    append(state.mesh.vertices, next.mesh.vertices);
    append(state.mesh.normals, next.mesh.normals);
    append(state.coords, next.coords);
    for (const materialRunDef& run : next.materialRuns | std::views::drop(1)) {
        addMaterialRun(state.materialRuns, faceCount + run.firstFace, run.name);
    }
    append(state.libraryNames, next.libraryNames);
}

/// Numbers are most of the work, so a large file is read in stretches on several threads and joined in
/// file order. A later stretch does not know the elements before it, so it gives up on the first corner
/// that counts back from them, and the lines from its start on are read after the stretches before it.
/// Gives the kind of element of which the file holds more than a mesh can, if it does.
std::optional<std::string_view> readAllLines(wobjReadDef& state, std::string_view text) {
    const std::vector<std::string_view> stretches = stretchesOf(text);
    if (stretches.size() <= 1) {
        readLines(state, text);
        return overfullKindOf(countsOf(state));
    }
    std::vector<wobjReadDef> later(stretches.size() - 1);
    onThreads(countOf(stretches), [&](int stretch) {
        if (stretch == 0) {
            readLines(state, stretches.front());
        } else {
            readLines(later[stretch - 1], stretches[stretch], true);
        }
    });
    const elementCountsDef total = totalCountsOf(state, later);
    if (std::optional<std::string_view> kind = overfullKindOf(total)) {
        return kind;
    }
    reserveForAll(state, total);
    for (std::size_t stretch = 1; stretch < stretches.size(); ++stretch) {
        if (later[stretch - 1].countedBack) {
            readLines(state, {stretches[stretch].data(), text.data() + text.size()});
            return overfullKindOf(countsOf(state));
        }
        appendStretch(state, later[stretch - 1]);
    }
    return std::nullopt;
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

/// The corners from `first` to `end` go in reverse: negating z alone would turn the model inside out.
void fillFace(const wobjReadDef& state, face3dDef& face, int first, int end) {
    const obj3dDef& mesh = state.mesh;
    const cornerListDef& corners = state.corners;
    const midmapDef* texture = mesh.textureOf(face);
    const std::span vertices(corners.vertices.begin() + first, corners.vertices.begin() + end);
    face.vertexIndexes.assign(vertices.rbegin(), vertices.rend());
    for (int corner = end - 1; corner >= first && !corners.coords.empty() && texture != nullptr; --corner) {
        if (const std::optional<int> coord = clamped(corners.coords[corner], countOf(state.coords))) {
            face.texturePos.push_back(texelAt(state.coords[*coord], *texture));
        }
    }
    for (int corner = end - 1; corner >= first && !corners.normals.empty(); --corner) {
        if (const std::optional<int> normal = clamped(corners.normals[corner], mesh.nbNormal())) {
            face.normalIndexes.push_back(*normal);
        }
    }
    chooseDrawMode(face);
}

/// Some of the faces that the file lists, and where the usable ones go in the mesh.
struct faceRangeDef {
    int first = 0;
    int end = 0;
    int firstMade = 0;
    int made = 0;
};

std::vector<faceRangeDef> faceRangesOf(int faceCount) {
    const int rangeCount =
        std::min(maxThreads, faceCount / fewestFacesOnAThread.load(std::memory_order_relaxed) + 1);
    std::vector<faceRangeDef> ranges(rangeCount);
    for (int range = 0; range < rangeCount; ++range) {
        ranges[range].first = static_cast<int>(std::int64_t{faceCount} * range / rangeCount);
        ranges[range].end = static_cast<int>(std::int64_t{faceCount} * (range + 1) / rangeCount);
    }
    return ranges;
}

/// Whether each face of `range` becomes one of the mesh, by the rule of every reader. Counts the faces made
/// at the end: the ranges share cache lines.
void chooseFaces(const wobjReadDef& state, faceRangeDef& range, std::vector<char>& isMade) {
    const cornerListDef& corners = state.corners;
    int made = 0;
    for (int face = range.first; face < range.end; ++face) {
        const int first = face == 0 ? 0 : corners.faceEnds[face - 1];
        const std::span vertices(corners.vertices.begin() + first,
                                 corners.vertices.begin() + corners.faceEnds[face]);
        if (faceFaultOf(state.mesh, vertices) == faceFault::none) {
            isMade[face] = 1;
            ++made;
        }
    }
    range.made = made;
}

/// The material that a face takes from the runs before it.
wobjMaterialDef materialOf(const wobjReadDef& state, std::vector<materialRunDef>::const_iterator run) {
    return run == state.materialRuns.begin() ? wobjMaterialDef{} : findWObjMaterial(state.library, run->name);
}

/// Makes the chosen faces of `range`, with their planes, in their place among the mesh's faces.
void makeChosenFaces(wobjReadDef& state, const faceRangeDef& range, const std::vector<char>& isMade) {
    const std::vector<materialRunDef>& runs = state.materialRuns;
    auto run = std::ranges::upper_bound(runs, range.first, {}, &materialRunDef::firstFace);
    wobjMaterialDef material = materialOf(state, std::prev(run));
    auto made = state.mesh.faces.begin() + range.firstMade;
    for (int face = range.first; face < range.end; ++face) {
        for (; run != runs.end() && run->firstFace == face; ++run) {
            material = materialOf(state, run);
        }
        if (isMade[face] != 0) {
            made->textureNumber = material.textureNumber;
            made->material = material.material;
            fillFace(state, *made, face == 0 ? 0 : state.corners.faceEnds[face - 1],
                     state.corners.faceEnds[face]);
            mergeRepeatedCorners(*made);
            initFace3dNormal(state.mesh, *made);
            ++made;
        }
    }
}

/// Tells `hooks` once of each material that "usemtl" lines give to faces and that no library holds. Where a
/// library could not be loaded, that is what the user is told: it may have held them all.
void tellMaterialsLeftOut(const wobjReadDef& state, const importHooksDef& hooks) {
    if (!hooks.fileLeftOut || !state.library.librariesLeftOut.empty()) {
        return;
    }
    std::set<std::string> told;
    const std::vector<materialRunDef>& runs = state.materialRuns;
    for (auto run = std::next(runs.begin()); run != runs.end(); ++run) {
        const int end = std::next(run) == runs.end() ? state.corners.nbFace() : std::next(run)->firstFace;
        std::optional<std::string> name = wobjMaterialLeftOut(state.library, run->name);
        if (end > run->firstFace && name && told.insert(*name).second) {
            hooks.fileLeftOut(namedFileKind::material, *name, {});
        }
    }
}

/// Gives the number of faces left out.
int makeFaces(wobjReadDef& state) {
    state.mesh.textures = state.library.textures;
    std::vector<faceRangeDef> ranges = faceRangesOf(state.corners.nbFace());
    std::vector<char> isMade(state.corners.nbFace());
    onThreads(countOf(ranges), [&](int range) { chooseFaces(state, ranges[range], isMade); });
    int madeCount = 0;
    for (faceRangeDef& range : ranges) {
        range.firstMade = std::exchange(madeCount, madeCount + range.made);
    }
    state.mesh.faces.resize(madeCount);
    onThreads(countOf(ranges), [&](int range) { makeChosenFaces(state, ranges[range], isMade); });
    return state.corners.nbFace() - madeCount;
}

/// What a file that gave no face holds instead.
fileReasonDef withoutFaces(byteSpan bytes) {
    if (fileLook(bytes) != "a text file") {
        return otherKind(bytes);
    }
    // A file of 4 GiB holds more lines of two bytes than an int counts.
    std::map<std::string_view, std::int64_t> counts;
    for (std::string_view text = asText(bytes); !text.empty();) {
        std::string_view line = takeLine(text);
        ++counts[takeWord(line)];
    }
    const auto count = [&](std::string_view keyword, std::string_view one, std::string_view many) {
        return countedNoun(counts[keyword], one, many);
    };
    const std::string usable = counts["f"] > 0 ? "faces with three usable corners" : "faces (\"f\")";
    return {.fault = fileFault::noFaces,
            .detail =
                fmt::format("it has {}, {} and {}, and only {} are read", count("v", "vertex", "vertices"),
                            count("l", "line", "lines"), count("p", "point", "points"), usable)};
}

} // namespace

void setWobjThreading(const wobjThreadingDef& sizes) {
    shortestStretch.store(sizes.shortestStretch, std::memory_order_relaxed);
    fewestFacesOnAThread.store(sizes.fewestFacesOnAThread, std::memory_order_relaxed);
}

importedMeshesDef loadWObj3dObjects(const std::string& path, const importHooksDef& hooks) {
    const std::optional<fileBytes> bytes = loadFile(path, hooks.why);
    if (!bytes) {
        return {};
    }
    wobjReadDef state;
    if (const std::optional<std::string_view> kind = readAllLines(state, asText(*bytes))) {
        return refuseImport(hooks, {.fault = fileFault::unreadable,
                                    .detail = fmt::format("it holds more {} than a mesh can hold", *kind)});
    }
    for (const std::string_view name : state.libraryNames) {
        loadWObjMtl(state.library, name, path, hooks);
    }
    tellMaterialsLeftOut(state, hooks);
    tellFacesLeftOut(hooks, makeFaces(state));
    importedMeshesDef meshes;
    addCheckedMesh(meshes, std::move(state.mesh), path);
    return meshes.empty() ? refuseImport(hooks, withoutFaces(*bytes)) : std::move(meshes);
}

} // namespace vandrel
