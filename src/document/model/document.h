#pragma once

#include "base/core/id_list.h"
#include "document/model/action_code.h"
#include "document/model/deform_net.h"
#include "document/model/ghost.h"
#include "document/model/selection.h"
#include "geometry/patches/patch3d.h"
#include "geometry/queries/plane.h"
#include "render3d/scene/camera.h"
#include "render3d/scene/light.h"
#include "render3d/texture/texture_elem.h"

#include <functional>

namespace vandrel {

struct blobToolDef {
    std::optional<blobDef> blob;
    float gridStep = 0;
    obj3dPtr preview; ///< Null while the preview is off.
};

/// What the patch tool shows.
enum class patchView { net = 1, surface = 2, both = 3 };

struct patchToolDef {
    patch3dObjPtr patch;
    obj3dPtr mesh;
    obj3dPtr net;
    int steps = 8;
    patchView view = patchView::both;
};

/// Edges being drawn on a face. They go into the live mesh behind its own vertices and edges.
struct faceEdgesToolDef {
    editObj3dDef* object = nullptr;
    int face = 0;
    obj3dDef savedMesh; ///< As it was when the tool opened.
    // What cutting the face's border has added. These count as the mesh's own.
    int borderVertices = 0;
    int borderEdges = 0;

    /// Gives the object its mesh as the tool found it, as cancelling does; the tool stays open. The object is
    /// first copied into `kept`, when given. The texture slots stay: the tool changes none, and a texture
    /// entered in the list meanwhile stays entered. Not const: the object is only borrowed, but it is the
    /// tool's to rewrite.
    void giveBack(keptObjectsDef* kept = nullptr) {
        if (kept != nullptr) {
            kept->emplace_back(object, *object);
        }
        trackedVector<midmapPtr> textures = std::move(object->mesh.textures);
        object->mesh = savedMesh;
        object->mesh.textures = std::move(textures);
    }

    [[nodiscard]] int firstAddedVertex() const { return savedMesh.nbVertex() + borderVertices; }
    [[nodiscard]] int firstAddedEdge() const { return savedMesh.nbSeg() + borderEdges; }
    /// False once some other command has taken the face, vertices or edges out of the mesh.
    [[nodiscard]] bool fitsItsMesh() const {
        const obj3dDef& mesh = object->mesh;
        return face < mesh.nbFace() && firstAddedVertex() <= mesh.nbVertex() &&
               firstAddedEdge() <= mesh.nbSeg();
    }
};

struct animationToolDef {
    editObj3dDef* object = nullptr;
    std::optional<keyframeDef> workingKeyframe;
    int sequenceIndex = -1;
    int keyframeIndex = -1;
    std::optional<keyframeDef> copiedKeyframe;
    bool stopPlayback = false;
};

struct copyBufferDef {
    std::optional<path2dDef> path2d;
    std::optional<path3dDef> path3d;
    std::optional<editObj3dDef> object;
};

enum class undoKind { added = 0, changed = 1, deleted = 2 };

struct undoCopyDef {
    listId id = noListId;             ///< Of the object in the document.
    std::optional<editObj3dDef> copy; ///< None for an added object, which undoing takes out again.
};

struct edit3dUndoDef {
    undoKind kind = undoKind::added;
    std::string description;
    std::vector<undoCopyDef> objects;
    actionCode action = actionCode::objectSelect; ///< To go back to.

    /// While the command that recorded it runs. Objects with a later id than `newestId` are its own.
    bool open = false;
    listId newestId = noListId;
};

/// The document, with its start values. Pointers to objects borrow from `objects`; take an object out only
/// through `edit3dRemoveObject`, which clears them.
struct edit3dDef {
    // What a file stores. The lists run from the newest to the oldest.
    idList<editObj3dDef> objects;
    trackedVector<light3dDef> lights = {{.position = {.local = {0, 0, 200}}}};
    idList<textureElemDef> textures;
    camera3dDef camera = {.position = {0, 0, 150}, .direction = {0, 0, -1}};

    std::string fileName; ///< Absolute; empty until the document is loaded or saved.
    int nameCounter = 0;
    int curveResolution = 12;
    vector3dDef gridStep = {0.1F, 0.1F, 0.1F};

    actionCode action = actionCode::objectSelect;
    actionCode requestingAction =
        actionCode::objectSelect; ///< The command that waits for a path, face or plane.
    selectionDef selection;
    selectionDef savedSelection; ///< Set aside while a plane is picked.

    // The working state of the tools.
    path2dDef path2d; ///< Without points while none is being drawn.
    path3dDef path3d;
    bool path2dClosed = false;
    bool path3dClosed = false;
    editObj3dDef* reeditedObject =
        nullptr; ///< What the open path or blob tool rebuilds; null for a new object.
    selected3dDef firstStickFace;
    plane3dDef pickedPlane;
    float mirrorTolerance = 0;
    float grabRadius = 0;
    blobToolDef blobTool;
    patchToolDef patchTool;
    std::optional<drawObj3dDef> ghost;
    std::optional<deformNetDef> deformNet;
    std::optional<faceEdgesToolDef> faceEdges;
    animationToolDef animation;

    copyBufferDef copyBuffer;
    std::vector<edit3dUndoDef> undoSteps; ///< Oldest first.

    /// Hears how the edges of a new object come along.
    progressFunc edgeProgress = progressEmpty;
};

/// `word` and the next number of the document's counter: "Box 000".
[[nodiscard]] std::string edit3dNextName(edit3dDef& document, std::string_view word);

/// Puts the object first in the document, without selecting it.
editObj3dDef& edit3dAddObject(edit3dDef& document, editObj3dDef object);

/// Makes `mesh` the first and only selected object, with edges, and with its textures in the texture list.
/// Null, and nothing changed, when a vertex lies beyond reach (`obj3dWithinReach`).
[[nodiscard]] editObj3dDef* modelerNewObj3d(edit3dDef& document, csgKind kind, std::string name,
                                            obj3dPtr mesh);

/// As `modelerNewObj3d`, named `word` and the document's next number (`edit3dNextName`), which a refused
/// mesh does not take. `beforeAdding` runs only for a mesh within reach, before it is added: a caller that
/// must end a tool for the new object ends it there, so that a refusal leaves the tool as it was.
[[nodiscard]] editObj3dDef* modelerNewNumberedObj3d(edit3dDef& document, csgKind kind, std::string_view word,
                                                    obj3dPtr mesh,
                                                    const std::function<void()>& beforeAdding = {});

/// Makes `object` the whole selection, of the kind `objects`.
void edit3dSelectObject(edit3dDef& document, editObj3dDef& object);

/// Clears whatever a tool holds of `object`, before that is freed or replaced. The selection stays.
void edit3dReleaseFromTools(edit3dDef& document, const editObj3dDef& object);

/// Frees objects of the document, and every reference to them.
void edit3dRemoveObjects(edit3dDef& document, const std::vector<editObj3dDef*>& objects);
void edit3dRemoveObject(edit3dDef& document, editObj3dDef& object);

/// Frees the objects, lights and textures. Camera, counter, undo steps, copy buffer and file name stay.
void edit3dClear(edit3dDef& document);

/// Deletes the selected objects. Does nothing when parts of objects are selected.
void delSelected3dObj(edit3dDef& document);

/// Removes a bone, its entries in every keyframe, and hands its vertices to the other bones. False for the
/// root.
bool edit3dDelBone(edit3dDef& document, editObj3dDef& object, boneId bone);

// The texture list.

/// The element that holds `midmap`, or null.
[[nodiscard]] textureElemDef* edit3dGetTextureElem(edit3dDef& document, const midmapDef* midmap);

/// Whether a texture slot of any object holds the element's mip map.
[[nodiscard]] bool edit3dTextureElemUsed(const edit3dDef& document, const textureElemDef& element);

/// Enters the object's mip maps that the list lacks, each named after the object and its slot.
void edit3dAdoptTextures(edit3dDef& document, editObj3dDef& object);

/// Runs `use` with the objects that an open tool holds half changed as they were when it opened, which is
/// what files take: edges being drawn on a face bound nothing yet, and a lattice can still be cancelled.
void edit3dWithToolsUndone(edit3dDef& document, const std::function<void()>& use);

} // namespace vandrel
