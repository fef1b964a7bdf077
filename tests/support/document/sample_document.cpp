/*
 * Builds sample documents and file bytes for tests. fillWithEverything sends one document through
 * the modeler's builders: a textured and animated box, a nested group, shapes from paths,
 * generated objects and a light. documentBytes then writes a document with the program's own chunk
 * writer, whereas legacyObjectBytes spells out an old object form word by word.
 */
#include "support/document/sample_document.h"

#include "document/editing/builders.h"
#include "document/editing/groups.h"
#include "document/files/document_file.h"
#include "generators/plant/default_plant.h"
#include "generators/terrain/terrain_texture.h"
#include "support/render3d/sample_meshes.h"

namespace vandrel {
namespace {

void addObjectsFromPaths(edit3dDef& document) {
    // The builders below receive no path of their own, so both paths have to be in the document
    // before the loop.
    document.path2d = {.polygon = {.points = {{4, -1}, {6, -1}, {5, 2}}}};
    document.path3d = {.isSpline = true};
    document.path3d.polygon.addPoint({0, 0, 0});
    document.path3d.polygon.addPoint({0, 1, 9});
    for (const auto build : {modelerNewBiface, modelerNewSingleface, modelerNewPyramid, modelerNewRotate,
                             modelerNewClosedRotate, modelerNewSkin}) {
        build(document, nullptr);
    }
    modelerNewExtrude(document, true);
}

void addGeneratedObjects(edit3dDef& document) {
    heightfieldDef field = newHeightfield(3, 3);
    field.at(1, 1) = 9;
    modelerNewTerrain(document, finishedTerrain(field, {}, 2), 5);
    modelerNewBolb(document, {.threshold = 0.5F, .components = {{.radius = 10, .strength = 2}}}, 8);
    modelerNewPlant(document, defaultPlant());
}

} // namespace

boneId animate(editObj3dDef& object) {
    skeletonDef& skeleton = object.skeleton = newBone3d(object.mesh);
    const boneId arm =
        addBone3d(skeleton, skeleton.rootId(), object.center, object.center + vector3dDef{0, 0, 10}, "arm");
    skeleton.find(arm)->jointType = jointKind::rotation;
    // Moves the vertices above the centre from the root to the arm. The root's link stays in the
    // list with weight 0, so the list being walked does not change; vertices level with the centre
    // stay with the root.
    for (attachmentDef& link : skeleton.root().attachments) {
        if (object.mesh.vertices[link.vertex].local.z > object.center.z) {
            link.weight = 0;
            bone3dAttachVertex(*skeleton.find(arm), link.vertex);
        }
    }
    // Has to come after the loop, which has just changed the weights.
    bone3dNormalizeWeights(object.mesh, skeleton);

    keyframeDef turned = newKeyframe(skeleton);
    turned.time = 500;
    turned.jointOf(arm)->values.angles.z = 90;
    // The first pose is the skeleton as built; the second, at time 500, has the arm turned by 90.
    object.sequences = {{.name = "twist", .keyframes = {newKeyframe(skeleton), turned}}};
    return arm;
}

void fillWithEverything(edit3dDef& document) {
    document.curveResolution = 4;
    editObj3dDef* box = modelerNewCube(document, 1, 1, 1);
    applySampleTexture(box->mesh, sampleTexture(0xFF0000, 0x0000FF, 4));
    animate(*box);
    // The inner group is a local that goes by address into the outer merge; edit3dAddObject is
    // called for the outer group alone.
    editObj3dDef inner =
        merge3dObjects(std::array{modelerNewSphere(document), modelerNewCylinder(document, 1)}, "inner");
    edit3dAddObject(document,
                    merge3dObjects(std::array{&inner, modelerNewGrid(document, 2, 2, false)}, "outer"));
    addObjectsFromPaths(document);
    addGeneratedObjects(document);
    document.lights.push_back({.position = {.local = {1, 2, 3}}, .intensity = 0.5F, .r = 10});
}

std::string documentBytes(edit3dDef& document) {
    byteWriter out;
    write3dEditChunk(out, document);
    return std::string(asText(out.written()));
}

std::string legacyObjectBytes(int minorVersion) {
    byteWriter out;
    const auto put = [&](std::initializer_list<int> words) {
        std::ranges::for_each(words, [&](int word) { out.i32(word); });
    };
    // With a one-digit version the text is 16 characters: ten before the digit and five spaces
    // after it.
    out.text(fmt::format("3dObject1.{}     ", minorVersion));
    // A count of 3, then nine words for the vertices (0, 0, 0), (4096, 0, 0) and (0, -2048, 0).
    put({3, 0, 0, 0, 4096, 0, 0, 0, -2048, 0});
    if (minorVersion > 0) {
        put({1, 0, 0, -4096});
    }
    // One face with three corners, at vertices 0, 1 and 2.
    put({1, 3, 0, 1, 2});
    if (minorVersion > 0) {
        put({7, 0, 0, 0, 0, 1, 2, 3, 4, 5,
             6}); // Normal indices, texture number, and six words or three texels.
    }
    put({0, 0, -4096, 0});
    if (minorVersion > 0) {
        // Version 1 has two words here, later ones three, and version 0 none.
        minorVersion == 1 ? put({100, 70}) : put({100, 70, 9});
    }
    // Writes seven bytes: the four elements without an initializer are zero.
    out.bytes(std::array<std::uint8_t, 7>{255, 102, 50});
    if (minorVersion > 0) {
        out.u8(1);
    }
    put({0, 0});
    if (minorVersion > 0) {
        put({1});
    }
    return std::string(asText(out.written()));
}

} // namespace vandrel
