/*
 * Saves and loads a single mesh as an object file. Loading fetches the bytes and decodes them: the
 * first 16 choose between the three sequential forms, which `legacyReader` walks field by field,
 * and the chunk form, which is read from the start again. Sequential fields carry no tags, so the
 * order of the reads is the format, and one read too many or too few shifts whatever follows.
 * Saving writes just the chunk form.
 */
#include "document/files/object_file.h"

#include "base/core/fixed.h"
#include "render3d/mesh/mesh_repair.h"
#include "render3d/mesh/object_chunk.h"

namespace vandrel {
namespace {

// Follows the order of `legacyMagics`: `decode3dObject` casts a position in that table to this
// type, so the two must change together.
enum class legacyVersion { v10, v11, v12 };

constexpr std::size_t magicSize = 16;
constexpr std::string_view legacyMagics[] = {"3dObject1.0     ", "3dObject1.1     ", "3dObject1.2     "};

/// Reads the older forms: untagged fields one after the other, with coordinates in fixed point.
class legacyReader {
public:
    legacyReader(byteReader bytes, legacyVersion version) : in(bytes), version(version) {}

    obj3dPtr load3dObjectV1() {
        obj3dPtr mesh = newObj3d();
        readList(mesh->vertices, 12, [&] { return point(); });
        if (version != legacyVersion::v10) {
            readList(mesh->normals, 12, [&] { return point(); });
        }
        // 27 bytes is the smallest stored face, one of version 1.0 without corners: 4 for the
        // count, 12 for the normal, 4 for D, 3 for the colour and 4 skipped. Later versions store
        // more, so it is a lower bound for them too.
        readList(mesh->faces, 27, [&] { return face(); });
        readList(mesh->segments, 16, [&] { return segmentDef{in.i32(), in.i32(), in.i32(), in.i32()}; });
        readList(mesh->bounds, 16, [&] { return boundingSphereDef{point(), number()}; });
        mesh->bounds.resize(std::min(mesh->nbBound(), maxBoundingSpheres));
        if (version != legacyVersion::v10) {
            in.skip(4); // The number of textures; these forms hold no images, so no slot would be of use.
        }
        // The indices come straight from the file, so they are checked before the repair works
        // with them.
        if (!in.ok() || !meshIndicesFit(*mesh)) {
            return nullptr;
        }
        repairObj3d(*mesh);
        return mesh;
    }

private:
    float number() { return fixedToFloat(in.i32()); }
    point3dDef point() { return {.local = {number(), number(), number()}}; }

    template <class Elements, class ReadElement>
    void readList(Elements& elements, std::size_t storedSize, ReadElement readElement) {
        const int count = in.i32();
        // The count is checked against the smallest size of its elements before any is appended,
        // so a damaged count cannot grow the list without end.
        if (!in.holds(count, storedSize)) {
            in.fail();
        }
        for (int index = 0; index < count && in.ok(); ++index) {
            elements.push_back(readElement());
        }
    }

    face3dDef face() {
        face3dDef result;
        readList(result.vertexIndexes, 4, [&] { return in.i32(); });
        if (version != legacyVersion::v10) {
            // Needs the vertex indices read above, because the corner data has no count of its
            // own.
            readCornerData(result);
        }
        result.normal = point();
        result.D = number();
        result.material = material();
        in.skip(4);
        constexpr std::uint8_t smoothShading = 1;
        // The version is tested first because 1.0 has no such byte, and reading one would shift
        // the next face.
        if (version != legacyVersion::v10 && in.u8() == smoothShading) {
            result.drawFunc = drawMode::phong;
        }
        return result;
    }

    /// Keeps the normal indices and passes over the texels.
    void readCornerData(face3dDef& target) {
        if (in.u32() != 0) {
            target.normalIndexes.resize(target.nbPoints());
            std::ranges::generate(target.normalIndexes, [&] { return in.i32(); });
        }
        const bool hasTexture = in.i32() >= 0;
        // Version 1.1 stores 24 bytes here with or without a texture. Version 1.2 stores 8 for
        // each corner, and none without a texture: 32 for a textured face of four corners.
        if (version == legacyVersion::v11) {
            in.skip(24);
        } else if (hasTexture) {
            in.skip(std::size_t{8} * target.nbPoints());
        }
    }

    materialDef material() {
        materialDef result = {.specular = 5};
        if (version != legacyVersion::v10) {
            result.ambient = in.i32();
            result.diffuse = in.i32();
            // Version 1.1 stores no specular part, so it gets what the others leave of 255:
            // ambient 55 and diffuse 150 give 50. The 64 bits keep extreme stored values from
            // overflowing.
            result.specular = version == legacyVersion::v12
                                  ? in.i32()
                                  : saturate(std::int64_t{255} - result.diffuse - result.ambient);
        }
        result.r = in.u8();
        result.g = in.u8();
        result.b = in.u8();
        result.color = channelsCubeColor(result);
        return result;
    }

    byteReader in;
    legacyVersion version;
};

} // namespace

bool save3dObject(const std::string& path, const obj3dDef& mesh, fileReasonDef* why) {
    if (!meshIndicesFit(mesh)) {
        setReason(why, {.fault = fileFault::tooLarge});
        return false;
    }
    return saveChunkFile(path, write3dObjectChunk, mesh, why);
}

obj3dPtr load3dObject(const std::string& path, fileReasonDef* why) {
    const std::optional<fileBytes> bytes = loadFile(path, why);
    return bytes ? decode3dObject(*bytes, why) : nullptr;
}

obj3dPtr decode3dObject(byteSpan bytes, fileReasonDef* why) {
    byteReader legacy(bytes);
    const auto* magic = std::ranges::find(legacyMagics, asText(legacy.bytes(magicSize)));
    if (magic != std::end(legacyMagics)) {
        obj3dPtr mesh =
            legacyReader(legacy, static_cast<legacyVersion>(magic - legacyMagics)).load3dObjectV1();
        if (!mesh) {
            setReason(why, {.fault = fileFault::damaged});
        }
        return mesh;
    }
    // Starts again at the first byte, since `legacy` has already moved past the magic.
    byteReader in(bytes);
    std::optional<chunkDef> chunk = readFileChunk(in, object3dTag, why);
    obj3dPtr mesh = chunk ? read3dObjectChunk(chunk->payload) : nullptr;
    // Without a chunk, `readFileChunk` has had `why` itself, so a reason is set here just for a
    // payload that fails.
    if (chunk && !mesh) {
        setReason(why, damagedAt(chunk->payload));
    }
    return mesh;
}

} // namespace vandrel
