#include "formats/readers/lightwave_reader.h"

#include "base/core/text.h"
#include "base/io/files.h"
#include "formats/readers/import_steps.h"
#include "geometry/builders/assembly.h"

#include <fmt/format.h>

#include <limits>
#include <map>

namespace vandrel {
namespace {

constexpr std::size_t idSize = 4;
constexpr std::size_t headerSize = 8; ///< Of the FORM and of every chunk: an id and a size.

struct lwoPolygonDef {
    cornerArray<int> corners;
    int surface = 0; ///< From 1. Negative when detail polygons follow.
};

struct lwoLoadDef {
    obj3dDef mesh;
    std::vector<lwoPolygonDef> polygons;
    std::vector<std::string_view> surfaceNames;
    std::map<std::string_view, rgbValue> surfaceColors;
    std::optional<fileReasonDef> damage; ///< By `noteDamage`.
};

/// Everything in the file is padded to an even length.
void skipPadding(byteReader& in) {
    in.skip(std::min(in.position() % 2, in.remaining()));
}

/// The next `size` bytes, or as many as there are: then `in` fails, and tells how long it should be.
byteReader readBody(byteReader& in, std::size_t size) {
    const byteReader body = byteReader(in).section(std::min(size, in.remaining()));
    in.section(size);
    skipPadding(in);
    return body;
}

std::string_view lwoReadString(byteReader& in) {
    const std::string_view text = readTerminatedString(in);
    skipPadding(in);
    return text;
}

void lwoReadPoints(lwoLoadDef& state, byteReader& in) {
    state.mesh.vertices.resize(in.remaining() / (3 * sizeof(float)));
    for (point3dDef& vertex : state.mesh.vertices) {
        vertex.local = {in.f32(), in.f32(), in.f32()};
    }
}

void lwoReadSurfaceNames(lwoLoadDef& state, byteReader& in) {
    while (!in.atEnd()) {
        state.surfaceNames.push_back(lwoReadString(in));
    }
}

lwoPolygonDef readPolygon(byteReader& in) {
    lwoPolygonDef polygon;
    for (int left = in.u16(); left > 0 && in.ok(); --left) {
        polygon.corners.push_back(in.u16());
    }
    polygon.surface = in.i16();
    return polygon;
}

/// A polygon cut short by the end of the chunk fails `in`. One whose own corners and surface are whole is
/// kept though its detail polygons are cut.
void lwoReadPolygons(lwoLoadDef& state, byteReader& in) {
    while (!in.atEnd()) {
        lwoPolygonDef polygon = readPolygon(in);
        const bool isWhole = in.ok();
        for (int details = polygon.surface < 0 ? in.u16() : 0; details > 0 && in.ok(); --details) {
            readPolygon(in);
        }
        if (isWhole) {
            state.polygons.push_back(std::move(polygon));
        }
    }
}

/// A sub-chunk that runs past the end of the chunk fails `in`, and is not read.
void lwoReadSurface(lwoLoadDef& state, byteReader& in) {
    const std::string_view name = lwoReadString(in);
    while (!in.atEnd()) {
        const std::string_view id = asText(in.bytes(idSize));
        byteReader body = readBody(in, in.u16());
        if (id == "COLR" && in.ok() && body.remaining() >= 3) {
            const byteSpan channels = body.bytes(3);
            state.surfaceColors[name] = packRgb(channels[0], channels[1], channels[2]);
        }
    }
}

struct lwoChunkRowDef {
    std::string_view id;
    void (*read)(lwoLoadDef& state, byteReader& body);
    /// Whether the chunk adds to what was read, and gives nothing in place of it. `isWhole` tells whether the
    /// file holds all of it.
    bool (*adds)(const lwoLoadDef& state, byteReader body, bool isWhole);
};

constexpr lwoChunkRowDef chunkRows[] = {
    {.id = "PNTS",
     .read = lwoReadPoints,
     .adds = [](const lwoLoadDef& state, byteReader, bool) { return state.mesh.vertices.empty(); }},
    {.id = "SRFS",
     .read = lwoReadSurfaceNames,
     .adds = [](const lwoLoadDef& state, byteReader, bool) { return state.surfaceNames.empty(); }},
    {.id = "POLS",
     .read = lwoReadPolygons,
     .adds = [](const lwoLoadDef& state, byteReader, bool) { return state.polygons.empty(); }},
    {.id = "SURF",
     .read = lwoReadSurface,
     // A cut one colours only a surface that SRFS names: what else begins with its name, such as text, gives
     // no colour.
     .adds =
         [](const lwoLoadDef& state, byteReader body, bool isWhole) {
             const std::string_view name = lwoReadString(body);
             const bool isNamed = std::ranges::find(state.surfaceNames, name) != state.surfaceNames.end();
             return (isWhole || isNamed) && !state.surfaceColors.contains(name);
         }},
};

/// The zeros, line ends and end-of-file marks that a transfer pads a file with.
bool isTransferPadding(byteSpan bytes) {
    return std::ranges::all_of(
        bytes, [](std::uint8_t byte) { return byte == 0 || byte == '\r' || byte == '\n' || byte == 0x1A; });
}

/// Whether a chunk header follows: its id is four printable characters. What else can follow the last chunk,
/// such as transfer padding, is no chunk.
bool isChunkNext(const byteReader& file) {
    const auto isPrintable = [](std::uint8_t byte) { return byte >= ' ' && byte <= '~'; };
    return file.remaining() >= headerSize && std::ranges::all_of(byteReader(file).bytes(idSize), isPrintable);
}

/// Reads the next chunk of `file`, as much of it as the file holds. A chunk that runs past the end of the
/// file fails `file`, and is told as `fileCut` when the FORM tells that the file is cut; else where the file
/// runs out, or at its first byte when it is of a kind that is not read, since only its size is known. Damage
/// inside a chunk that the file holds leaves the rest of that chunk out, and the chunks after it are read.
/// From `addsFrom` on a chunk is read only where it adds to what the FORM gave: what else lies there, such as
/// text that begins with the name of a chunk, is passed over untold, as padding is, and gives false.
bool readChunk(lwoLoadDef& state, byteReader& file, std::size_t addsFrom,
               const std::optional<fileReasonDef>& fileCut) {
    const std::size_t start = file.position();
    const std::string_view id = asText(file.bytes(idSize));
    byteReader body = readBody(file, file.u32());
    const auto* row = std::ranges::find(chunkRows, id, &lwoChunkRowDef::id);
    if (start >= addsFrom && (row == std::end(chunkRows) || !row->adds(state, body, file.ok()))) {
        return false;
    }
    if (row == std::end(chunkRows)) {
        if (!file.ok() && !fileCut) {
            noteDamage(state.damage, damagedAtByte(start));
        }
        return true;
    }
    row->read(state, body);
    if (!file.ok()) {
        noteDamage(state.damage, fileCut.value_or(damagedAt(file)));
    } else if (!body.ok()) {
        noteDamage(state.damage, readPast(damagedAt(body)));
    }
    return true;
}

/// The damage of a FORM that runs past the end of the file, if it does.
std::optional<fileReasonDef> formCut(byteSpan bytes, std::uint32_t formSize) {
    byteReader file(bytes);
    file.skip(headerSize);
    file.section(formSize);
    return file.ok() ? std::nullopt : std::optional(damagedAt(file));
}

rgbValue surfaceColor(const lwoLoadDef& state, int surface) {
    if (surface < 1 || surface > countOf(state.surfaceNames)) {
        return whiteRgb;
    }
    const auto found = state.surfaceColors.find(state.surfaceNames[surface - 1]);
    return found != state.surfaceColors.end() ? found->second : whiteRgb;
}

} // namespace

importedMeshesDef loadLwo3dObject(const std::string& path, const importHooksDef& hooks) {
    const std::optional<fileBytes> bytes = loadFile(path, hooks.why);
    if (!bytes) {
        return {};
    }
    byteReader file(*bytes);
    const bool isForm = asText(file.bytes(idSize)) == "FORM";
    const std::uint32_t formSize = file.u32();
    if (const std::string_view type = asText(file.bytes(idSize)); !isForm || type != "LWOB") {
        const bool isLightwave = isForm && (type == "LWO2" || type == "LWLO");
        return refuseImport(hooks, isForm && !file.ok() ? damagedAt(file)
                                   : isLightwave        ? otherVariant(fileLook(*bytes), "LightWave LWOB")
                                                        : otherKind(*bytes));
    }
    // The FORM size measures the progress, and tells whether the file is cut, but the chunks run to the end
    // of the file. Past the end of a FORM that closes where a chunk ends, chunks only give what it lacks. A
    // FORM that holds no chunk, or ends inside one, has a size that does not measure its chunks, and all of
    // them are its own.
    const std::optional<fileReasonDef> cut = formCut(*bytes, formSize);
    const std::size_t formEnd = headerSize + std::size_t{formSize};
    constexpr std::size_t nowhere = std::numeric_limits<std::size_t>::max();
    std::size_t addsFrom = formEnd > file.position() ? formEnd : nowhere;
    lwoLoadDef state;
    while (isChunkNext(file)) {
        const std::size_t start = file.position();
        const bool isRead = readChunk(state, file, addsFrom, cut);
        if (start < formEnd && file.position() > formEnd + formEnd % 2) {
            addsFrom = nowhere;
        }
        if (isRead && formSize > 0) {
            hooks.progress(std::min<std::int64_t>(file.position() - headerSize, formSize), formSize);
        }
    }
    if (cut) {
        noteDamage(state.damage, *cut);
    } else if (file.position() < formEnd &&
               !isTransferPadding(byteSpan(*bytes).subspan(file.position(), formEnd - file.position()))) {
        // What is no chunk lies within the FORM, which gives more chunks than were read. Padding that the
        // FORM counts gives none.
        noteDamage(state.damage, damagedAtByte(file.position()));
    }
    state.mesh.faces.reserve(state.polygons.size());
    for (lwoPolygonDef& polygon : state.polygons) {
        face3dDef& face = addFlatFace(state.mesh, std::move(polygon.corners));
        setMaterialColor(face.material, surfaceColor(state, std::abs(polygon.surface)));
    }
    if (state.polygons.empty() && !state.damage) {
        return refuseImport(hooks,
                            {.fault = fileFault::noFaces,
                             .detail = fmt::format("it has {} but no polygon",
                                                   countedNoun(state.mesh.nbVertex(), "point", "points"))});
    }
    return keepWhatIsWhole(singleImportedMesh(std::move(state.mesh), path, hooks), state.damage, hooks);
}

} // namespace vandrel
