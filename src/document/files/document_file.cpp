/*
 * Saves a whole document as one chunk and loads it back. In the file a mesh only names its
 * textures, so saving first gathers them into the document's list and makes their names distinct,
 * and loading joins meshes and textures again by name. Loading reads everything into a separate
 * structure and replaces the open document only after the whole chunk was read, so a damaged file
 * leaves the document as it was. Saving ends with a test for content that loading would refuse,
 * and then fails the write.
 */
#include "document/files/document_file.h"

#include "document/editing/groups.h"
#include "document/files/animation_chunks.h"
#include "document/files/construction_chunk.h"
#include "document/files/scene_chunks.h"
#include "document/files/wrapped_chunks.h"
#include "render3d/mesh/mesh_repair.h"
#include "render3d/mesh/object_chunk.h"

#include <unordered_set>

namespace vandrel {
namespace {

constexpr chunkTag editObj3dTag = "edtobj3d";
constexpr chunkTag centerTag = "edobjcnt";
constexpr chunkTag maxCornerTag = "edobjmax";

using textureNameMap = std::unordered_map<const midmapDef*, std::string>;

/// The first of several textures of one name keeps it. The empty name stands for an empty slot.
void makeTextureNamesDistinct(idList<textureElemDef>& textures) {
    // All names are collected before the first is changed, so that a numbered name cannot clash
    // with one further down the list. With "wood", "wood" and "wood_2", the second "wood" finds
    // "wood_2" taken and becomes "wood_3", and the third texture keeps its name.
    std::unordered_set<std::string> taken;
    for (const auto& [texture, id] : textures) {
        taken.insert(texture.name);
    }
    // Counting the empty name as used once makes even the first unnamed texture get a number, "_2"
    // if that is free.
    std::unordered_map<std::string, int> uses = {{"", 1}};
    for (auto& [texture, id] : textures) {
        int& number = uses[texture.name];
        if (number++ > 0) {
            const auto numbered = [&, &name = texture.name] { return fmt::format("{}_{}", name, number); };
            while (!taken.insert(numbered()).second) {
                ++number;
            }
            texture.name = numbered();
        }
    }
}

textureNameMap edit3dBuildTextureNameList(edit3dDef& document) {
    for (auto& [object, id] : document.objects) {
        edit3dAdoptTextures(document, object);
    }
    makeTextureNamesDistinct(document.textures);
    textureNameMap nameOf = {{nullptr, ""}};
    for (const auto& [texture, id] : document.textures) {
        // emplace keeps the entry that came first. A texture without a midmap therefore cannot
        // displace the empty name of the null pointer, and textures that share a midmap are all
        // written under the name of the first.
        nameOf.emplace(texture.midmap.get(), texture.name);
    }
    return nameOf;
}

} // namespace

// The caller passes in how the mesh is written, and the parts around it stay the same. The
// skeleton has to go before the sequences, because readObjectPart passes over sequences for which
// it has no bones yet.
void writeEditObj3dParts(byteWriter& out, const editObj3dDef& object,
                         const std::function<void()>& writeMesh) {
    writeCsg3dChunk(out, object.record);
    writeMesh();
    writeWrappedVectorChunk(out, centerTag, object.center);
    writeWrappedVectorChunk(out, maxCornerTag, object.maxCorner);
    if (!object.skeleton.empty()) {
        writeBone3dChunk(out, object.skeleton);
        writeSequences3dChunk(out, object.sequences, object.skeleton);
    }
}

namespace {

void writeEditObj3dChunk(byteWriter& out, const editObj3dDef& object, const textureNameMap& nameOf) {
    textureNamesDef names;
    for (const midmapPtr& slot : object.mesh.textures) {
        // at() throws for a pointer that is not in the map. The map must therefore be built from
        // the same document, after the textures of its objects were adopted.
        names.push_back(nameOf.at(slot.get()));
    }
    writeChunk(out, editObj3dTag, [&] {
        writeEditObj3dParts(out, object, [&] {
            withRestMesh(object, [&](const obj3dDef& mesh) { writeNamed3dObjectChunk(out, mesh, names); });
        });
    });
}

// An object between reading and use. Its texture slots wait for edit3dSetTextureByName to fill
// them from the names, and its skeleton stays beside the number map, which the sequences need,
// until finishedObject moves it into the object.
struct storedObjectDef {
    editObj3dDef object;
    textureNamesDef textureNames;
    storedSkeletonDef bones;
};

/// A document file as read, in the file's order, before it touches the open document.
struct storedDocumentDef {
    std::vector<storedObjectDef> objects;
    std::vector<textureElemDef> textures;
    std::vector<light3dDef> lights;
    std::optional<camera3dDef> camera;
};

bool readObjectPart(chunkDef& chunk, storedObjectDef& stored) {
    editObj3dDef& object = stored.object;
    if (chunk.is(csg3dTag)) {
        return readInto(object.record, readCsg3dChunk(chunk.payload));
    }
    if (chunk.is(object3dTag)) {
        const obj3dPtr mesh = readNamed3dObjectChunk(chunk.payload, stored.textureNames);
        object.mesh = mesh ? std::move(*mesh) : obj3dDef{};
        return mesh != nullptr;
    }
    if (chunk.is(centerTag) || chunk.is(maxCornerTag)) {
        return readWrappedVectorChunk(chunk.payload, chunk.is(centerTag) ? object.center : object.maxCorner);
    }
    if (chunk.is(bone3dTag)) {
        // A skeleton read anew has new bone ids, so sequences that were read against an earlier
        // one would name bones that are gone.
        object.sequences.clear();
        return readInto(stored.bones, readBone3dChunk(chunk.payload));
    }
    // Without a skeleton the sequences are skipped and do not count as damage.
    if (chunk.is(sequences3dTag) && !stored.bones.skeleton.empty()) {
        return readInto(object.sequences, readSequences3dChunk(chunk.payload, stored.bones));
    }
    return true;
}

bool readEditObj3dChunk(byteReader& payload, storedObjectDef& stored) {
    return walkChunks(payload, [&](chunkDef& chunk) { return readObjectPart(chunk, stored); });
}

bool readDocumentPart(chunkDef& chunk, storedDocumentDef& stored) {
    if (chunk.is(editObj3dTag)) {
        return readEditObj3dChunk(chunk.payload, stored.objects.emplace_back());
    }
    if (chunk.is(textureElemTag)) {
        return readInto(stored.textures.emplace_back(), readTextureElemChunk(chunk.payload));
    }
    if (chunk.is(light3dTag)) {
        return readInto(stored.lights.emplace_back(), read3dLightChunk(chunk.payload));
    }
    return !chunk.is(camera3dTag) || readInto(stored.camera, read3dCameraChunk(chunk.payload));
}

void edit3dSetTextureByName(const idList<textureElemDef>& textures, std::vector<storedObjectDef>& objects) {
    std::unordered_map<std::string, midmapPtr> midmapOf;
    for (const auto& [texture, id] : textures) {
        midmapOf.emplace(texture.name, texture.midmap);
    }
    for (storedObjectDef& stored : objects) {
        auto& slots = stored.object.mesh.textures;
        // The mesh decides the number of slots. Names beyond it are cut off, and slots without a
        // name get the empty one, so the transform writes exactly as many pointers as there are
        // slots.
        stored.textureNames.resize(slots.size());
        std::ranges::transform(stored.textureNames, slots.begin(),
                               [&](const std::string& name) { return midmapOf[name]; });
    }
}

editObj3dDef finishedObject(storedObjectDef stored) {
    editObj3dDef& object = stored.object;
    object.skeleton = std::move(stored.bones.skeleton);
    // The repair can drop faces, and the record has to learn of them or it would no longer match
    // the mesh. Segments are set up only afterwards, on the mesh as it will stay.
    forgetDroppedFaces(object.record, repairObj3d(object.mesh));
    if (object.mesh.segments.empty()) {
        initSegObj3d(object.mesh);
    }
    // A center or corner that is not finite is dealt with here and does not refuse the file.
    // objectCanBeReadBack accordingly does not test these two.
    if (!isFinite(object.center) || !isFinite(object.maxCorner)) {
        editObj3dCenterMax(object);
    }
    // The name is a reference into the parameter, so without std::move the return would copy the
    // whole object.
    return std::move(object);
}

void replaceContents(edit3dDef& document, storedDocumentDef stored) {
    edit3dClear(document);
    for (textureElemDef& texture : stored.textures) {
        // A texture without a midmap is left out, and slots that name it end up empty.
        if (texture.midmap) {
            document.textures.addElem(std::move(texture));
        }
    }
    // The names can be resolved only once the textures are in the document and before the objects
    // are moved out of the stored list.
    edit3dSetTextureByName(document.textures, stored.objects);
    for (storedObjectDef& object : stored.objects) {
        edit3dAddObject(document, finishedObject(std::move(object)));
    }
    document.lights.assign(stored.lights.rbegin(), stored.lights.rend());
    // A file without a camera keeps the one that the document has after edit3dClear.
    document.camera = stored.camera.value_or(document.camera);
}

/// What the file holds of a posed object is its rest shape.
bool objectCanBeReadBack(const listElemDef<editObj3dDef>& element) {
    const editObj3dDef& object = element.data;
    return withRestMesh(object, meshIndicesFit) && isStorable(object.skeleton) &&
           isStorable(object.sequences);
}

bool canBeReadBack(const edit3dDef& document) {
    const auto isStorableLight = [](const light3dDef& light) { return isStorable(light); };
    return std::ranges::all_of(document.objects, objectCanBeReadBack) &&
           std::ranges::all_of(document.lights, isStorableLight) && isStorable(document.camera);
}

} // namespace

void write3dEditChunk(byteWriter& out, edit3dDef& document) {
    // The names must be settled before the first chunk, since the objects and the textures have to
    // be written with the same ones. This can rename textures in the open document.
    const textureNameMap nameOf = edit3dBuildTextureNameList(document);
    writeChunk(out, edit3dTag, [&] {
        for (const auto& [object, id] : document.objects) {
            writeEditObj3dChunk(out, object, nameOf);
        }
        for (const auto& [texture, id] : document.textures) {
            writeTextureElemChunk(out, texture);
        }
        for (const light3dDef& light : document.lights) {
            write3dLightChunk(out, light);
        }
        write3dCameraChunk(out, document.camera);
    });
    // What loading would refuse must never replace a good file. Checked last, so that the disk can take
    // the first bytes meanwhile.
    if (!canBeReadBack(document)) {
        out.fail();
    }
}

bool read3dEditChunk(byteReader& payload, edit3dDef& document) {
    storedDocumentDef stored;
    if (!walkChunks(payload, [&](chunkDef& chunk) { return readDocumentPart(chunk, stored); })) {
        return false;
    }
    replaceContents(document, std::move(stored));
    return true;
}

bool save3dEdit(edit3dDef& document, const std::string& path, fileReasonDef* why) {
    return saveFileAsWritten(
        path, [&](byteWriter& out) { write3dEditChunk(out, document); }, why);
}

bool load3dEdit(edit3dDef& document, const std::string& path, fileReasonDef* why) {
    return loadChunkFile(
        path, edit3dTag, [&](byteReader& payload) { return read3dEditChunk(payload, document); }, why);
}

} // namespace vandrel
