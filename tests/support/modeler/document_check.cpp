/*
 * Checks that the indexes and selection of a document point at things that exist, and turns
 * objects into byte strings that tests can compare. The fault functions return the text of the
 * first fault they meet, and isSoundDocument adds the object's name to it. storedForm goes through
 * the chunk writers, so two objects count as equal when the bytes written for them are.
 */
#include "support/modeler/document_check.h"

#include "document/files/animation_chunks.h"
#include "document/files/construction_chunk.h"
#include "render3d/mesh/object_chunk.h"

#include <algorithm>

namespace vandrel {
namespace {

using faultText = std::string_view; ///< Empty when there is none.

bool isIndex(int index, int count) {
    return index >= 0 && index < count;
}

template <class Indices>
bool allBelow(const Indices& indices, int count) {
    // An empty list passes, so a face without normals is accepted.
    return std::all_of(indices.begin(), indices.end(), [&](int index) { return isIndex(index, count); });
}

// The order of the checks decides which fault is reported when a mesh has several.
faultText meshFault(const obj3dDef& mesh) {
    for (const point3dDef& vertex : mesh.vertices) {
        if (!isFinite(vertex.local)) {
            return "a vertex is not finite";
        }
    }
    for (const face3dDef& face : mesh.faces) {
        if (!allBelow(face.vertexIndexes, mesh.nbVertex()) ||
            !allBelow(face.normalIndexes, mesh.nbNormal())) {
            return "a face names no vertex or normal";
        }
        // A face without a texture may carry any number of texels. A textured one needs an
        // existing slot and one texel for each of its points.
        if (face.textureNumber != noTexture &&
            (!isIndex(face.textureNumber, mesh.nbTexture()) || face.texturePos.size() != face.nbPoints())) {
            return "a textured face lacks its slot or texels";
        }
    }
    for (const segmentDef& edge : mesh.segments) {
        if (!allBelow(std::array{edge.p1, edge.p2}, mesh.nbVertex())) {
            return "an edge names no vertex";
        }
        if (!allBelow(std::array{edge.face1, edge.face2}, mesh.nbFace())) {
            return "an edge names no face";
        }
    }
    return {};
}

faultText objectFault(const editObj3dDef& object) {
    // An attachment refers to a vertex of this object's own mesh, so removing vertices without
    // updating the bones shows up here.
    for (const bone3dDef& bone : object.skeleton.bones) {
        for (const attachmentDef& link : bone.attachments) {
            if (!isIndex(link.vertex, object.mesh.nbVertex())) {
                return "a bone names no vertex";
            }
        }
    }
    return meshFault(object.mesh);
}

// The kind of the selection decides what the element's index means: a face, a vertex, a bone, or
// nothing for whole objects.
bool exists(const edit3dDef& document, const selected3dDef& element) {
    const editObj3dDef* object = nullptr;
    for (const auto& [candidate, id] : document.objects) {
        // Compares addresses only. The selected object may have been deleted already, so its
        // pointer is not followed; everything below reads through the one found in the document.
        object = &candidate == element.object ? &candidate : object;
    }
    switch (document.selection.kind) {
    case selectionKind::objects:
        return object != nullptr;
    case selectionKind::faces:
        return object != nullptr && isIndex(element.index, object->mesh.nbFace());
    case selectionKind::vertices:
        return object != nullptr && isIndex(element.index, object->mesh.nbVertex());
    case selectionKind::bones:
        // An object picked in the list, under the Camera or Light toolbox, names no bone.
        return object != nullptr &&
               (element.index == noBone || object->skeleton.positionOf(element.index) >= 0);
    case selectionKind::blobComponents:
    case selectionKind::patchPoints:
        break;
    }
    // For these two kinds the object may be null, but one that is given must be in the document.
    // The index is not checked.
    return element.object == nullptr || object != nullptr;
}

} // namespace

testing::AssertionResult isSoundDocument(const edit3dDef& document) {
    for (const auto& [object, id] : document.objects) {
        if (const faultText fault = objectFault(object); !fault.empty()) {
            return testing::AssertionFailure() << object.record.name << ": " << fault;
        }
    }
    for (const selected3dDef& element : document.selection) {
        if (!exists(document, element)) {
            return testing::AssertionFailure()
                   << "the selected element " << element.index << " of kind "
                   << static_cast<int>(document.selection.kind) << " does not exist";
        }
    }
    return testing::AssertionSuccess();
}

// The result is meant for comparison within one run, not for a file, since it contains addresses.
std::string storedForm(const editObj3dDef& object) {
    textureNamesDef names;
    for (const midmapPtr& slot : object.mesh.textures) {
        // The address stands in for a name, so objects that share a texture match, while equal
        // pictures held in two places do not.
        names.push_back(fmt::format("{}", static_cast<const void*>(slot.get())));
    }
    byteWriter out;
    writeCsg3dChunk(out, object.record);
    withRestMesh(object, [&](const obj3dDef& mesh) { writeNamed3dObjectChunk(out, mesh, names); });
    // Added behind the chunks, so that a change in the centre or the corner alone also alters the
    // form.
    for (const float coordinate : {object.center.x, object.center.y, object.center.z, object.maxCorner.x,
                                   object.maxCorner.y, object.maxCorner.z}) {
        out.f32(coordinate);
    }
    // Sequences are written only along with bones; without a skeleton a difference in them does
    // not show.
    if (!object.skeleton.empty()) {
        writeBone3dChunk(out, object.skeleton);
        writeSequences3dChunk(out, object.sequences, object.skeleton);
    }
    const byteSpan bytes = out.written();
    // The length is passed along because the bytes may contain zeros.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<std::string> storedObjects(const edit3dDef& document) {
    std::vector<std::string> forms;
    for (const auto& [object, id] : document.objects) {
        forms.push_back(storedForm(object));
    }
    // Sorted, so that the order of the objects makes no difference. Equal objects stay in the list
    // as often as they occur, and ids are left out.
    std::ranges::sort(forms);
    return forms;
}

} // namespace vandrel
