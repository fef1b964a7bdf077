/*
 * Decides which tool answers the edit views for the document's current action code. A constant
 * table pairs action codes with a handler, the tool that a secondary click switches to, and a
 * condition on the document. The lookup finds the row for the document's action and then tests
 * that condition, afresh on each call and with nothing remembered. A tool therefore falls silent
 * as soon as the document loses what it works on, and comes back once the document has it again,
 * without any change of action.
 */
#include "editview/interaction/mode_table.h"

#include "editview/edited_items.h"

namespace vandrel {
namespace {

using enum actionCode;

// Tool code dereferences firstObject() without a test, as rectangleDrag does on its release. A row
// whose handler relies on that has to name this condition, or a press with nothing selected would
// go through a null pointer.
bool hasObject(const edit3dDef& document) {
    return document.selection.firstObject() != nullptr;
}

// Only the presence of the blob counts, not what it contains. The net and ghost conditions work
// the same way.
bool hasBlob(const edit3dDef& document) {
    return document.blobTool.blob.has_value();
}

bool hasNet(const edit3dDef& document) {
    return document.deformNet.has_value();
}

bool hasGhost(const edit3dDef& document) {
    return document.ghost.has_value();
}

bool hasPatch(const edit3dDef& document) {
    return document.patchTool.patch != nullptr;
}

// Posing dereferences both the animated object and the working keyframe, so a skeleton alone is
// not enough. The keyframe is looked at only once hasSkeleton has agreed.
bool hasKeyframe(const edit3dDef& document) {
    return hasSkeleton(document) && document.animation.workingKeyframe;
}

// Fields left out keep their defaults: no partner, no condition, and for boneDelete a null
// handler, which users of a row must allow for. Some codes share a handler, such as blobSelect and
// blobDelete; since a handler gets just the view and a pointer position or key, it can tell them
// apart only through the document's action. Give a code one row, because the search stops at the
// first match. Initialisers must follow the field order of modeDef. The rows hold addresses of
// handlers, so the order in which source files are initialised does not matter.
constexpr modeDef modes[] = {
    {.action = objectSelect, .handler = &ed3ddrawObjSelectEv, .partner = objectTranslate},
    {.action = tools, .handler = &ed3ddrawObjSelectEv, .partner = objectTranslate},
    {.action = objectTranslate, .handler = &ed3ddrawObjTransEv, .partner = objectSelect},
    {.action = objectRotate, .handler = &ed3ddrawObjRotateEv, .partner = objectSelect},
    {.action = objectScale, .handler = &ed3ddrawObjScaleEv, .partner = objectSelect},
    {.action = objectDuplicate, .handler = &ed3ddrawObjDupEv, .partner = objectSelect},
    {.action = mirrorSelect,
     .handler = &ed3ddrawMirorSelectEv,
     .partner = mirrorThickness,
     .needs = hasObject},
    {.action = mirrorThickness,
     .handler = &ed3ddrawMirorThicknessEv,
     .partner = mirrorSelect,
     .needs = hasObject},
    {.action = blobSelect, .handler = &ed3ddrawBlobSelEv, .partner = blobMove, .needs = hasBlob},
    {.action = blobDelete, .handler = &ed3ddrawBlobSelEv, .partner = blobMove, .needs = hasBlob},
    {.action = blobMove, .handler = &ed3ddrawBlobMoveEv, .partner = blobSelect, .needs = hasBlob},
    {.action = blobAdd, .handler = &ed3ddrawBlobAddEv, .partner = blobSelect, .needs = hasBlob},
    {.action = blobParameters, .handler = &ed3ddrawBlobParamEv, .partner = blobMove, .needs = hasBlob},
    {.action = blobDuplicate, .handler = &ed3ddrawBlobDupEv, .partner = blobSelect, .needs = hasBlob},
    {.action = faceSelect, .handler = &ed3ddrawFaceSelEv, .needs = hasObject},
    {.action = planePick, .handler = &ed3ddrawFaceSelEv, .needs = hasObject},
    {.action = faceExtrude, .handler = &ed3ddrawFaceExtEv, .partner = faceSelect, .needs = hasObject},
    {.action = faceScale, .handler = &ed3ddrawFaceScaleEv, .partner = faceSelect, .needs = hasObject},
    {.action = faceRotate, .handler = &ed3ddrawFaceRotEv, .partner = faceSelect, .needs = hasObject},
    {.action = faceRectangle, .handler = &ed3ddrawFaceRecSelEv, .partner = faceSelect, .needs = hasObject},
    {.action = vertexSelect, .handler = &ed3ddrawVertexSelEv, .partner = vertexMove, .needs = hasObject},
    {.action = vertexMove, .handler = &ed3ddrawVertexMovEv, .partner = vertexSelect, .needs = hasObject},
    {.action = vertexGrab, .handler = &ed3ddrawVertexMovEv, .partner = vertexSelect, .needs = hasObject},
    {.action = vertexMoveInPlane,
     .handler = &ed3ddrawVertexMovEv,
     .partner = vertexSelect,
     .needs = hasObject},
    {.action = vertexMoveAlongNormal,
     .handler = &ed3ddrawVertexMovEv,
     .partner = vertexSelect,
     .needs = hasObject},
    {.action = vertexAdd, .handler = &ed3ddrawVertexAddEv, .partner = vertexSelect, .needs = hasObject},
    {.action = vertexNormals, .handler = &ed3ddrawNormalEv, .partner = vertexSelect, .needs = hasObject},
    {.action = vertexRectangle,
     .handler = &ed3ddrawVertexRecSelEv,
     .partner = vertexSelect,
     .needs = hasObject},
    {.action = vertexScale, .handler = &ed3ddrawVertexScaleEv, .partner = vertexSelect, .needs = hasObject},
    {.action = lightMove, .handler = &ed3ddrawLightMoveEv},
    {.action = lightAdd, .handler = &ed3ddrawLightAddEv},
    {.action = lightDelete, .handler = &ed3ddrawLightDeleteEv},
    {.action = cameraMove, .handler = &ed3ddrawCamEv},
    {.action = deformSelect, .handler = &ed3ddrawDeformSelectEv, .partner = deformMove, .needs = hasNet},
    {.action = deformMove, .handler = &ed3ddrawDeformMoveEv, .partner = deformSelect, .needs = hasNet},
    {.action = path2dMove, .handler = &ed3ddrawPoly2dEv, .partner = path2dMove},
    {.action = path2dAdd, .handler = &ed3ddrawPoly2dEv, .partner = path2dMove},
    {.action = path2dDelete, .handler = &ed3ddrawPoly2dEv, .partner = path2dMove},
    {.action = path3dMove, .handler = &ed3ddrawPoly3dEv, .partner = path3dMove},
    {.action = path3dAdd, .handler = &ed3ddrawPoly3dEv, .partner = path3dMove},
    {.action = path3dDelete, .handler = &ed3ddrawPoly3dEv, .partner = path3dMove},
    {.action = ghostEllipse, .handler = &ed3ddrawTmpObjEv, .needs = hasGhost},
    {.action = ghostRectangle, .handler = &ed3ddrawTmpObjEv, .needs = hasGhost},
    {.action = patchSelect, .handler = &ed3ddrawPatchSelectEv, .partner = patchMove, .needs = hasPatch},
    {.action = patchMove, .handler = &ed3ddrawPatchMoveEv, .partner = patchSelect, .needs = hasPatch},
    {.action = faceEdgeAdd, .handler = &ed3ddrawEdgeAddEv, .needs = hasFaceToDivide},
    {.action = faceEdgeDelete, .handler = &ed3ddrawEdgeDeleteEv, .needs = hasFaceToDivide},
    {.action = faceEdgeMoveVertex, .handler = &ed3ddrawEdgeMoveEv, .needs = hasFaceToDivide},
    {.action = boneSelect, .handler = &ed3ddrawAnimSelectEv, .partner = boneMove, .needs = hasSkeleton},
    {.action = boneMove, .handler = &ed3ddrawAnimMoveEv, .partner = boneSelect, .needs = hasSkeleton},
    {.action = boneAdd, .handler = &ed3ddrawAnimAddEv, .partner = boneSelect, .needs = hasSkeleton},
    {.action = boneDelete, .partner = boneSelect, .needs = hasSkeleton},
    {.action = boneAttach, .handler = &ed3ddrawAnimAttachEv, .partner = boneSelect, .needs = hasSkeleton},
    {.action = boneWeight, .handler = &ed3ddrawAnimWeightEv, .partner = boneSelect, .needs = hasSkeleton},
    {.action = pose, .handler = &ed3ddrawAnimPoseEv, .needs = hasKeyframe},
    {.action = weightRectangle,
     .handler = &ed3ddrawAnimVtxRecSelEv,
     .partner = vertexSelect,
     .needs = hasObject},
};

} // namespace

// The result points into the constant table, so it stays valid for the whole run. Whether it is
// still the current mode does not: ask again after the action or the document has changed.
const modeDef* currentMode(const edit3dDef& document) {
    const modeDef* mode = std::ranges::find(modes, document.action, &modeDef::action);
    // The test against the end has to come first, since there is no row to read there. With
    // faceSelect and no selected object the row is found but hasObject fails, so the answer is
    // null; lightMove has no condition and its row is returned as it is.
    return mode != std::end(modes) && (mode->needs == nullptr || mode->needs(document)) ? mode : nullptr;
}

} // namespace vandrel
