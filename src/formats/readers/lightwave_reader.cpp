#include "formats/readers/lightwave_reader.h"

#include "base/core/text.h"
#include "base/io/files.h"
#include "formats/readers/import_steps.h"
#include "geometry/builders/assembly.h"

#include <fmt/format.h>

#include <map>

namespace vandrel {
namespace {

constexpr std::size_t idSize = 4;
constexpr std::size_t formHeaderSize = 8;

struct lwoPolygonDef {
    cornerArray<int> corners;
    int surface = 0; ///< From 1. Negative when detail polygons follow.
};

struct lwoLoadDef {
    obj3dDef mesh;
    std::vector<lwoPolygonDef> polygons;
    std::vector<std::string_view> surfaceNames;
    std::map<std::string_view, rgbValue> surfaceColors;
};

/// Everything in the file is padded to an even length.
void skipPadding(byteReader& in) {
    in.skip(std::min(in.position() % 2, in.remaining()));
}

/// The next `size` bytes. A failed reader, and `in` fails, when there are fewer.
byteReader readBody(byteReader& in, std::size_t size) {
    const byteReader body = in.section(size);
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

/// A polygon cut short by the end of the chunk fails `in`.
void lwoReadPolygons(lwoLoadDef& state, byteReader& in) {
    while (!in.atEnd()) {
        lwoPolygonDef polygon = readPolygon(in);
        for (int details = polygon.surface < 0 ? in.u16() : 0; details > 0 && in.ok(); --details) {
            readPolygon(in);
        }
        state.polygons.push_back(std::move(polygon));
    }
}

/// A sub-chunk that runs past the end of the chunk fails `in`.
void lwoReadSurface(lwoLoadDef& state, byteReader& in) {
    const std::string_view name = lwoReadString(in);
    while (!in.atEnd()) {
        const std::string_view id = asText(in.bytes(idSize));
        byteReader body = readBody(in, in.u16());
        if (id == "COLR" && body.remaining() >= 3) {
            const byteSpan channels = body.bytes(3);
            state.surfaceColors[name] = packRgb(channels[0], channels[1], channels[2]);
        }
    }
}

/// Reads the next chunk of `form`. The damage, when the chunk runs past the FORM or its data is cut short by
/// its own end.
std::optional<fileReasonDef> readChunk(lwoLoadDef& state, byteReader& form) {
    const std::string_view id = asText(form.bytes(idSize));
    byteReader body = readBody(form, form.u32());
    if (!form.ok()) {
        return damagedAt(form);
    }
    if (id == "PNTS") {
        lwoReadPoints(state, body);
    } else if (id == "SRFS") {
        lwoReadSurfaceNames(state, body);
    } else if (id == "POLS") {
        lwoReadPolygons(state, body);
    } else if (id == "SURF") {
        lwoReadSurface(state, body);
    }
    if (!body.ok()) {
        return damagedAt(body);
    }
    return std::nullopt;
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
    // What follows the FORM, such as the padding of a transfer, is not read. A FORM that ends where the file
    // does is read as the file, so that a chunk cut short by the end tells how long the file should be. A
    // size too small to hold the type is taken for none, and the chunks then run to the end of the file.
    const std::uint64_t formEnd = formHeaderSize + std::uint64_t{formSize};
    const bool endsWithFile = formSize < idSize || formEnd == bytes->size();
    const std::size_t formStart = endsWithFile ? 0 : file.position(); // Of `form` in the file.
    byteReader form = endsWithFile ? file : file.section(formEnd - file.position());
    if (!file.ok()) {
        // The FORM runs past the end of the file, and tells how long the file should be.
        return refuseImport(hooks, damagedAt(file));
    }
    lwoLoadDef state;
    while (!form.atEnd()) {
        if (std::optional<fileReasonDef> damage = readChunk(state, form)) {
            return refuseImport(hooks, std::move(*damage));
        }
        if (formSize > 0) {
            hooks.progress(static_cast<std::int64_t>(formStart + form.position() - formHeaderSize), formSize);
        }
    }
    state.mesh.faces.reserve(state.polygons.size());
    for (lwoPolygonDef& polygon : state.polygons) {
        face3dDef& face = addFlatFace(state.mesh, std::move(polygon.corners));
        setMaterialColor(face.material, surfaceColor(state, std::abs(polygon.surface)));
    }
    if (state.polygons.empty()) {
        return refuseImport(hooks,
                            {.fault = fileFault::noFaces,
                             .detail = fmt::format("it has {} but no polygon",
                                                   countedNoun(state.mesh.nbVertex(), "point", "points"))});
    }
    return singleImportedMesh(std::move(state.mesh), path, hooks);
}

} // namespace vandrel
