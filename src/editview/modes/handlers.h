#pragma once

#include "editview/view.h"

namespace vandrel {

/// A tool's answer to a primary press and to a key; either may be null. They are only called while the
/// document has what their row of the mode table needs.
struct modeHandlerDef {
    pressResult (*press)(ed3dDrawDef&, pointDef) = nullptr;
    void (*key)(ed3dDrawDef&, keyCode) = nullptr;
};

// scene/objects.cpp
extern const modeHandlerDef ed3ddrawObjSelectEv, ed3ddrawObjTransEv, ed3ddrawObjRotateEv, ed3ddrawObjScaleEv,
    ed3ddrawObjDupEv;
// scene/camera.cpp
extern const modeHandlerDef ed3ddrawCamEv;
// scene/lights.cpp
extern const modeHandlerDef ed3ddrawLightMoveEv, ed3ddrawLightAddEv, ed3ddrawLightDeleteEv;
// scene/ghost.cpp
extern const modeHandlerDef ed3ddrawTmpObjEv;
// scene/paths.cpp
extern const modeHandlerDef ed3ddrawPoly2dEv, ed3ddrawPoly3dEv;
// scene/blobs.cpp
extern const modeHandlerDef ed3ddrawBlobSelEv, ed3ddrawBlobAddEv, ed3ddrawBlobParamEv, ed3ddrawBlobMoveEv,
    ed3ddrawBlobDupEv;
// scene/patches.cpp
extern const modeHandlerDef ed3ddrawPatchSelectEv, ed3ddrawPatchMoveEv;
// mesh/face_selection.cpp
extern const modeHandlerDef ed3ddrawFaceSelEv, ed3ddrawFaceRecSelEv;
// mesh/face_shaping.cpp
extern const modeHandlerDef ed3ddrawFaceExtEv, ed3ddrawFaceScaleEv, ed3ddrawFaceRotEv;
// mesh/face_edges.cpp
extern const modeHandlerDef ed3ddrawEdgeAddEv, ed3ddrawEdgeDeleteEv, ed3ddrawEdgeMoveEv;
// mesh/vertex_selection.cpp
extern const modeHandlerDef ed3ddrawVertexSelEv, ed3ddrawVertexRecSelEv, ed3ddrawAnimVtxRecSelEv;
// mesh/vertex_moving.cpp
extern const modeHandlerDef ed3ddrawVertexMovEv, ed3ddrawVertexScaleEv;
// mesh/vertex_details.cpp
extern const modeHandlerDef ed3ddrawVertexAddEv, ed3ddrawNormalEv;
// mesh/mirror.cpp
extern const modeHandlerDef ed3ddrawMirorSelectEv, ed3ddrawMirorThicknessEv;
// mesh/lattice.cpp
extern const modeHandlerDef ed3ddrawDeformSelectEv, ed3ddrawDeformMoveEv;
// animation/bones.cpp
extern const modeHandlerDef ed3ddrawAnimSelectEv, ed3ddrawAnimMoveEv, ed3ddrawAnimAddEv, ed3ddrawAnimAttachEv,
    ed3ddrawAnimWeightEv;
// animation/posing.cpp
extern const modeHandlerDef ed3ddrawAnimPoseEv;

} // namespace vandrel
