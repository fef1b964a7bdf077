/*
 * Turns a mesh into nested tagged chunks and back, and tells whether two meshes would be stored
 * alike. The stored views (storedFace, storedEdge and the like) feed both the writer and
 * storedAlike, so the two agree on what counts as content. Both public writers go through
 * writeObject and differ in how they record textures: as images or as names. On the way back
 * readNamed3dObjectChunk walks the chunks, hands each to readMeshPart and refuses a mesh whose
 * indices do not fit; read3dObjectChunk adds the repair.
 */
#include "render3d/mesh/object_chunk.h"

#include "render3d/math/math_chunks.h"
#include "render3d/mesh/mesh_repair.h"
#include "render3d/texture/midmap.h"

#include <algorithm>
#include <bit>
#include <span>
#include <tuple>

namespace vandrel {
namespace {

// Tags are eight characters long, padded with spaces. The readers pass over tags they do not know,
// so a changed tag makes that part of existing files vanish silently, or, for vertices and faces,
// makes the whole mesh be refused.
constexpr chunkTag verticesTag = "vertLst ";
constexpr chunkTag normalsTag = "normLst ";
constexpr chunkTag facesTag = "faceLst ";
constexpr chunkTag edgesTag = "edgeLst ";
constexpr chunkTag imagesTag = "midmpLst";
constexpr chunkTag namesTag = "midmpStr";
constexpr chunkTag boundsTag = "bound3d ";
constexpr chunkTag faceTag = "face3d  ";
constexpr chunkTag planeTag = "plane3d ";
constexpr chunkTag materialTag = "material";
constexpr chunkTag normalIndexesTag = "normIdx ";
constexpr chunkTag texturePosTag = "textuPos";

/// A count and then each element.
template <class Elements, class WriteElement>
void writeList(byteWriter& out, chunkTag tag, const Elements& elements, WriteElement writeElement) {
    writeChunk(out, tag, [&] {
        out.i32(countOf(elements));
        for (const auto& element : elements) {
            writeElement(element);
        }
    });
}

// A list left out reads back as an empty one. Vertices and faces must use writeList instead,
// because the reader refuses a mesh that lacks either chunk.
template <class Elements, class WriteElement>
void writeListUnlessEmpty(byteWriter& out, chunkTag tag, const Elements& elements,
                          WriteElement writeElement) {
    if (!elements.empty()) {
        writeList(out, tag, elements, writeElement);
    }
}

// Writes no count: the reader must know it from elsewhere, such as the corner count of the face.
void writeInts(byteWriter& out, std::span<const int> values) {
    for (const int value : values) {
        out.i32(value);
    }
}

/// A float as a file holds it: 0 and -0 differ, and a NaN equals itself.
struct storedFloatDef {
    // Refers to the float in the mesh instead of copying it, so a stored view must not outlive the
    // mesh or be kept while its arrays change.
    const float& value;

    bool operator==(const storedFloatDef& other) const {
        return std::bit_cast<std::uint32_t>(value) == std::bit_cast<std::uint32_t>(other.value);
    }
};

struct storedVectorDef {
    const vector3dDef& value;

    bool operator==(const storedVectorDef& other) const {
        return storedFloatDef{value.x} == storedFloatDef{other.value.x} &&
               storedFloatDef{value.y} == storedFloatDef{other.value.y} &&
               storedFloatDef{value.z} == storedFloatDef{other.value.z};
    }
};

storedVectorDef storedPoint(const point3dDef& point) {
    return {point.local};
}

// The order matches both the members of segmentDef and the reads in readMeshPart; four integers
// make the 16 bytes an edge is expected to take there.
std::array<int, 4> storedEdge(const segmentDef& edge) {
    return {edge.p1, edge.face1, edge.p2, edge.face2};
}

std::tuple<storedVectorDef, storedFloatDef> storedBound(const boundingSphereDef& sphere) {
    return {{sphere.center.local}, {sphere.radius}};
}

/// Values of the corners of a face, compared one by one.
template <class T>
struct storedCornersDef {
    std::span<const T> values;

    // Written out because std::span has no comparison of its own; lists of different length are
    // unequal.
    bool operator==(const storedCornersDef& other) const { return std::ranges::equal(values, other.values); }
};

/// All that a file holds of a face, in the order written. The writer writes this and undo compares it, so
/// whatever is stored is compared. The colour index is not stored: it is taken from red, green and blue. A
/// face without a texture stores neither its slot nor its texels.
struct storedFaceDef {
    drawMode drawFunc;
    storedCornersDef<int> corners;
    storedVectorDef normal;
    storedFloatDef distance;
    std::array<int, 6> material; ///< Ambient, diffuse, specular, red, green, blue.
    storedCornersDef<int> normalIndexes;
    int textureNumber;
    storedCornersDef<texelDef> texels;

    bool operator==(const storedFaceDef&) const = default;
};

storedFaceDef storedFace(const face3dDef& face) {
    const materialDef& m = face.material;
    // A negative slot number is stored as noTexture with no texels, so two untextured faces that
    // differ in leftover texels alone compare equal.
    const bool textured = face.textureNumber >= 0;
    return {
        .drawFunc = face.drawFunc,
        .corners = {face.vertexIndexes},
        .normal = {face.normal.local},
        .distance = {face.D},
        .material = {m.ambient, m.diffuse, m.specular, m.r, m.g, m.b},
        .normalIndexes = {face.normalIndexes},
        .textureNumber = textured ? face.textureNumber : noTexture,
        .texels = {textured ? std::span(face.texturePos) : std::span<const texelDef>()},
    };
}

void write3dFaceChunk(byteWriter& out, const face3dDef& face) {
    const storedFaceDef stored = storedFace(face);
    writeChunk(out, faceTag, [&] {
        out.i32(static_cast<int>(stored.drawFunc));
        // The corners come before the nested chunks because the reader needs their number to know
        // how long the normal and texel lists are.
        out.i32(countOf(stored.corners.values));
        writeInts(out, stored.corners.values);
        writeChunk(out, planeTag, [&] {
            writeVector(out, stored.normal.value);
            out.f32(stored.distance.value);
        });
        writeChunk(out, materialTag, [&] { writeInts(out, stored.material); });
        if (!stored.normalIndexes.values.empty()) {
            writeChunk(out, normalIndexesTag, [&] { writeInts(out, stored.normalIndexes.values); });
        }
        if (stored.textureNumber != noTexture) {
            writeChunk(out, texturePosTag, [&] {
                // The slot number and then one u, v pair per corner, without a count: a triangle
                // with its three texels takes 4 + 3 * 8 = 28 bytes.
                out.i32(stored.textureNumber);
                for (const texelDef texel : stored.texels.values) {
                    writeInts(out, std::array{texel.u, texel.v});
                }
            });
        }
    });
}

template <class WriteTextures>
void writeObject(byteWriter& out, const obj3dDef& obj, WriteTextures writeTextures) {
    const auto writePoint = [&](const point3dDef& point) { writeVector(out, storedPoint(point).value); };
    writeChunk(out, object3dTag, [&] {
        writeList(out, verticesTag, obj.vertices, writePoint);
        writeList(out, facesTag, obj.faces, [&](const face3dDef& face) { write3dFaceChunk(out, face); });
        writeListUnlessEmpty(out, normalsTag, obj.normals, writePoint);
        writeListUnlessEmpty(out, edgesTag, obj.segments,
                             [&](const segmentDef& edge) { writeInts(out, storedEdge(edge)); });
        // Called between the edges and the bounds, inside the object chunk, so the callback may
        // write a chunk of its own or nothing.
        writeTextures();
        writeListUnlessEmpty(out, boundsTag, obj.bounds, [&](const boundingSphereDef& sphere) {
            const auto [center, radius] = storedBound(sphere);
            writeVector(out, center.value);
            out.f32(radius.value);
        });
    });
}

/// Replaces `elements` by `count` new ones of at least `storedSize` bytes each.
template <class Elements, class ReadElement>
bool readElements(byteReader& in, int count, std::size_t storedSize, Elements& elements,
                  ReadElement readElement) {
    // Tested before the reserve, so that a huge count in a short chunk fails here instead of
    // claiming memory for elements that cannot be there.
    if (!in.holds(count, storedSize)) {
        return false;
    }
    elements.clear();
    elements.reserve(count);
    for (int index = 0; index < count && in.ok(); ++index) {
        elements.push_back(readElement());
    }
    // After a failure the elements read so far stay in the list, so callers must give up the mesh
    // instead of using it.
    return in.ok();
}

bool readInts(byteReader& in, int count, cornerArray<int>& values) {
    return readElements(in, count, 4, values, [&] { return in.i32(); });
}

materialDef read3dFaceMaterialChunk(byteReader& in) {
    // Braces make the reads run from left to right, in file order; as arguments in parentheses
    // their order would not be fixed. The channels keep their low eight bits: 300 becomes 44 and
    // -1 becomes 255.
    materialDef material = {in.i32(), in.i32(), in.i32(), in.i32() & 0xFF, in.i32() & 0xFF, in.i32() & 0xFF};
    material.color = channelsCubeColor(material);
    return material;
}

bool readFaceAttribute(chunkDef& chunk, face3dDef& face) {
    byteReader& in = chunk.payload;
    if (chunk.is(planeTag)) {
        face.normal.local = readVector(in);
        face.D = in.f32();
    } else if (chunk.is(materialTag)) {
        face.material = read3dFaceMaterialChunk(in);
    } else if (chunk.is(normalIndexesTag)) {
        // A list shorter than the corners is left short, for the repair to drop as it drops other misfits.
        return !in.holds(face.nbPoints(), 4) || readInts(in, face.nbPoints(), face.normalIndexes);
    } else if (chunk.is(texturePosTag)) {
        // The slot number is kept even when the texels are too few; the repair then finds the
        // sizes unequal and clears both.
        face.textureNumber = in.i32();
        return !in.holds(face.nbPoints(), 8) || readElements(in, face.nbPoints(), 8, face.texturePos, [&] {
            return texelDef{in.i32(), in.i32()};
        });
    }
    // Attributes with other tags are accepted and ignored.
    return true;
}

bool read3dFaceChunk(byteReader& in, face3dDef& face) {
    // Read as unsigned so that one comparison covers both ends: a stored -1 becomes 4294967295 and
    // falls back to flat like any other unknown mode.
    const std::uint32_t drawRow = in.u32();
    face.drawFunc = drawRow < drawModeCount ? static_cast<drawMode>(drawRow) : drawMode::flat;
    // The corners must be read first, as readFaceAttribute sizes its lists by nbPoints.
    return readInts(in, in.i32(), face.vertexIndexes) &&
           walkChunks(in, [&](chunkDef& chunk) { return readFaceAttribute(chunk, face); });
}

/// Every chunk of the list stands for a face; one of another tag gives a face without corners.
face3dDef readListedFace(byteReader& in) {
    // The colour a face keeps when it has no material chunk.
    face3dDef face = {.material = {.r = 0, .g = 0, .b = 0, .color = colors::black}};
    std::optional<chunkDef> chunk = readChunk(in);
    if (chunk && chunk->is(faceTag) && !read3dFaceChunk(chunk->payload, face)) {
        // The payload has a reader of its own, so its failure is passed on to the list's reader,
        // where readElements sees it and stops.
        in.fail();
    }
    return face;
}

/// Chunks beyond the count replace the last slot.
template <class Slots, class ReadSlot>
bool readSlots(byteReader& in, chunkTag tag, Slots& slots, ReadSlot readSlot) {
    // Slots may lack their chunks, so a short list is believed even when its bytes cannot hold it.
    constexpr int believableCount = 1024;
    const int count = in.i32();
    // A count of 1024 passes untested, while 1025 needs room for that many chunk headers. Negative
    // counts are refused before Slots is built from them.
    if (count < 0 || (count > believableCount && !in.holds(count, chunkHeaderSize))) {
        return false;
    }
    slots = Slots(count);
    int slot = 0;
    return walkChunks(in, [&](chunkDef& chunk) {
        if (chunk.is(tag) && count > 0) {
            // With two slots and three matching chunks, the chunks go to slots 0, 1 and 1. The
            // test for count > 0 keeps the index from becoming -1 when there are no slots.
            slots[std::min(slot++, count - 1)] = readSlot(chunk.payload);
        }
        return true;
    });
}

bool readMeshPart(chunkDef& chunk, obj3dDef& obj, textureNamesDef& names) {
    byteReader& in = chunk.payload;
    if (chunk.is(verticesTag) || chunk.is(normalsTag)) {
        return readElements(in, in.i32(), 12, chunk.is(verticesTag) ? obj.vertices : obj.normals,
                            [&] { return point3dDef{.local = readVector(in)}; });
    }
    if (chunk.is(facesTag)) {
        // A listed face takes at least a chunk header, which is the smallest size the count can be
        // tested against.
        return readElements(in, in.i32(), chunkHeaderSize, obj.faces, [&] { return readListedFace(in); });
    }
    if (chunk.is(edgesTag)) {
        return readElements(in, in.i32(), 16, obj.segments, [&] {
            return segmentDef{in.i32(), in.i32(), in.i32(), in.i32()};
        });
    }
    if (chunk.is(boundsTag)) {
        return readElements(in, in.i32(), 16, obj.bounds, [&] {
            return boundingSphereDef{{readVector(in)}, in.f32()};
        });
    }
    if (chunk.is(imagesTag)) {
        return readSlots(in, midmapTag, obj.textures, readMidmapChunk);
    }
    // A chunk with an unknown tag counts as read, so it does not spoil the rest of the mesh.
    return !chunk.is(namesTag) || readSlots(in, stringTag, names, readStringChunk);
}

} // namespace

void write3dObjectChunk(byteWriter& out, const obj3dDef& obj) {
    writeObject(out, obj, [&] {
        // Empty slots are written too, as null, because faces name their texture by position and a
        // skipped slot would shift the later ones.
        writeListUnlessEmpty(out, imagesTag, obj.textures,
                             [&](const midmapPtr& slot) { writeMidmapChunk(out, slot.get()); });
    });
}

// Names go by slot as well: name 2 belongs to the faces whose textureNumber is 2. The images in
// obj.textures are not written.
void writeNamed3dObjectChunk(byteWriter& out, const obj3dDef& obj, const textureNamesDef& names) {
    writeObject(out, obj, [&] {
        writeListUnlessEmpty(out, namesTag, names,
                             [&](const std::string& name) { writeStringChunk(out, name); });
    });
}

bool storedAlike(const obj3dDef& a, const obj3dDef& b) {
    const auto alike = [](const auto& these, const auto& those, auto stored) {
        // Compares the elements through their stored views, so floats are matched bit by bit.
        // Textures and the light are not compared; a caller that cares about textures has to look
        // at them separately.
        return std::ranges::equal(these, those, {}, stored, stored);
    };
    return alike(a.vertices, b.vertices, storedPoint) && alike(a.faces, b.faces, storedFace) &&
           alike(a.normals, b.normals, storedPoint) && alike(a.segments, b.segments, storedEdge) &&
           alike(a.bounds, b.bounds, storedBound);
}

obj3dPtr read3dObjectChunk(byteReader& payload) {
    textureNamesDef names;
    obj3dPtr obj = readNamed3dObjectChunk(payload, names);
    if (obj) {
        // The names are dropped here. If the chunk held any, its slots are all null by now, and
        // the repair takes the texture off the faces.
        repairObj3d(*obj);
    }
    return obj;
}

// Gives the mesh unrepaired, with null slots for the names. The caller should fill the slots
// before calling repairObj3d, which would otherwise find no mip map behind any face and clear its
// texture.
obj3dPtr readNamed3dObjectChunk(byteReader& payload, textureNamesDef& names) {
    obj3dPtr obj = newObj3d();
    names.clear();
    bool hasVertices = false;
    bool hasFaces = false;
    const bool read = walkChunks(payload, [&](chunkDef& chunk) {
        hasVertices = hasVertices || chunk.is(verticesTag);
        hasFaces = hasFaces || chunk.is(facesTag);
        return readMeshPart(chunk, *obj, names);
    });
    // Every mesh is written with both lists, if empty: one that lacks either list is damaged.
    if (!read || !hasVertices || !hasFaces || !meshIndicesFit(*obj)) {
        return nullptr;
    }
    // Extra spheres are cut off: five become the first three. Fewer are left as they are.
    obj->bounds.resize(std::min(obj->nbBound(), maxBoundingSpheres));
    if (!names.empty()) {
        // One empty slot per name, so that texture numbers index names and slots alike; images
        // read from the same chunk are replaced.
        obj->textures.assign(names.size(), nullptr);
    }
    return obj;
}

} // namespace vandrel
