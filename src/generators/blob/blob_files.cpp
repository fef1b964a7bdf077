/*
 * Stores blobs as chunks, reads them back, and reads blobs of spheres from plain text. A blob
 * chunk holds the threshold, the number of components and then a nested chunk for each, whose tag
 * tells a sphere from a box. The values carry no names, so the readers must take them in the order
 * in which the writers put them. Both ways of reading give none for input that they refuse.
 */
#include "generators/blob/blob_files.h"

#include "render3d/math/math_chunks.h"

#include <sstream>

namespace vandrel {
namespace {

constexpr chunkTag sphereTag = "blobsphr";
constexpr chunkTag boxTag = "blobbox ";
// The 20 bytes are the three floats of the centre, the radius and the strength. A box takes more,
// so this is the least that a component needs, and the count is checked against it.
constexpr std::size_t sphereChunkSize = chunkHeaderSize + 20;

void write3dBlobComponentChunk(byteWriter& out, const blobComponentDef& component) {
    const bool isSphere = component.type == blobShape::sphere;
    writeChunk(out, isSphere ? sphereTag : boxTag, [&] {
        writeVector(out, component.centre);
        if (isSphere) {
            out.f32(component.radius);
        } else {
            writeVector(out, component.halfSize);
        }
        out.f32(component.strength);
    });
}

blobComponentDef read3dBlobSphereChunk(byteReader& payload) {
    // Items in braces are evaluated from left to right, so this reads in the written order.
    return {.centre = readVector(payload), .radius = payload.f32(), .strength = payload.f32()};
}

blobComponentDef read3dBlobBoxChunk(byteReader& payload) {
    return {.type = blobShape::box,
            .centre = readVector(payload),
            .halfSize = readVector(payload),
            .strength = payload.f32()};
}

/// False at the end of the text.
bool nextDataLine(std::istream& text, std::string& line) {
    while (std::getline(text, line)) {
        // Only a ';' in the first column marks a comment; a blank line counts as data.
        if (!line.starts_with(';')) {
            return true;
        }
    }
    return false;
}

std::optional<blobComponentDef> parseSphere(const std::string& line) {
    std::istringstream words(line);
    std::array<float, 5> numbers = {};
    for (float& number : numbers) {
        std::string word;
        words >> word;
        if (!readInto(number, parseFloat(word))) {
            return std::nullopt;
        }
    }
    // The text has the strength before the radius, unlike the chunk: "0 0 0 2 5" is a sphere of
    // radius 5.
    const auto [x, y, z, strength, radius] = numbers;
    return blobComponentDef{.centre = {x, y, z}, .radius = radius, .strength = strength};
}

} // namespace

void write3dBlobChunk(byteWriter& out, const blobDef& blob) {
    writeChunk(out, blob3dTag, [&] {
        out.f32(blob.threshold);
        out.i32(blob.count());
        for (const blobComponentDef& component : blob.components) {
            write3dBlobComponentChunk(out, component);
        }
    });
}

std::optional<blobDef> read3dBlobChunk(byteReader& payload) {
    blobDef blob = {.threshold = payload.f32()};
    const int count = payload.i32();
    const auto visit = [&](chunkDef& chunk) {
        if (chunk.is(sphereTag)) {
            blobAddComponent(blob, read3dBlobSphereChunk(chunk.payload));
        } else if (chunk.is(boxTag)) {
            blobAddComponent(blob, read3dBlobBoxChunk(chunk.payload));
        }
        // False once there are more components than announced; fewer are accepted.
        return blob.count() <= count;
    };
    if (!payload.holds(count, sphereChunkSize) || !walkChunks(payload, visit)) {
        return std::nullopt;
    }
    return blob;
}

std::optional<blobDef> readBlobFile(const std::string& path, fileReasonDef* why) {
    const std::optional<fileBytes> bytes = loadFile(path, why);
    if (!bytes) {
        return std::nullopt;
    }
    std::istringstream text(std::string(asText(*bytes)));
    std::string line;
    // A threshold without its line end may have been cut short.
    if (!nextDataLine(text, line) || text.eof() || typedFloat(line) == 0) {
        const bool isText = fileLook(*bytes) == "a text file";
        setReason(why, isText ? fileReasonDef{.fault = fileFault::damaged,
                                              .detail = "where the threshold should be"}
                              : otherKind(*bytes));
        return std::nullopt;
    }
    blobDef blob = {.threshold = typedFloat(line)};
    while (nextDataLine(text, line)) {
        // A line that does not parse is skipped, and the last one may lack its line end.
        if (const std::optional<blobComponentDef> sphere = parseSphere(line)) {
            blobAddComponent(blob, *sphere);
        }
    }
    return blob;
}

} // namespace vandrel
