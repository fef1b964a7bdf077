#pragma once

namespace vandrel {

/// Names the active tool. Some codes name only the command that asked for a path, a face or a plane.
enum class actionCode {
    objectSelect = 0,
    objectTranslate = 1,
    objectRotate = 2,
    objectScale = 3,
    objectDuplicate = 4, ///< Also requests the path to duplicate along.
    objectDelete = 5,

    tools = 10,
    planeCut = 11, ///< Requests a plane.
    mirrorSelect = 12,
    mirrorThickness = 13,
    polygonCut = 14, ///< Requests a plane, then a 3D path.

    // These request a 2D profile or a 3D path.
    latheProfile = 16,
    extrudeProfile = 17,
    extrudePath = 18,
    faceProfile = 19,
    pyramidProfile = 20,
    skinProfile = 21,
    skinPath = 22,

    blobSelect = 26, ///< Also requests a path to fill with spheres.
    blobMove = 27,
    blobAdd = 28,
    blobParameters = 29,
    blobDelete = 30,
    blobDuplicate = 31,

    faceSelect = 32,
    faceCommandFirst = 33, ///< 33 to 36 fall back to `faceSelect` at once.
    faceCommandLast = 36,
    faceExtrude = 38,
    faceScale = 39,
    faceRotate = 40,
    faceRectangle = 41,

    vertexSelect = 48,
    vertexMove = 49,
    vertexGrab = 50,
    vertexAdd = 51,
    vertexDelete = 52,
    vertexPlaneRequest = 53, ///< Requests the plane for `vertexMoveInPlane`.
    vertexMoveInPlane = 54,
    vertexNormalRequest = 55, ///< Requests the plane for `vertexMoveAlongNormal`.
    vertexMoveAlongNormal = 56,
    vertexNormals = 57,
    vertexRectangle = 58,
    vertexScale = 59,

    stickFirstFace = 64,
    stickSecondFace = 65,
    planePick = 74,

    lightMove = 80,
    lightAdd = 81,
    lightDelete = 82,
    cameraMove = 96,

    deformSelect = 106,
    deformMove = 107,

    path2dMove = 112,
    path2dAdd = 113,
    path2dDelete = 114,
    path3dMove = 120,
    path3dAdd = 121,
    path3dDelete = 122,

    architecturePlan = 128,
    ghostEllipse = 144,
    ghostRectangle = 145,

    patchSelect = 176,
    patchMove = 177,
    patchLast = 191,

    faceEdgeAdd = 192,
    faceEdgeDelete = 193,
    faceEdgeMoveVertex = 194,
    faceEdgeDeleteVertex = 195,
    faceEdgeRectangle = 196,
    faceEdgeRegular = 197,

    boneSelect = 512,
    boneMove = 513,
    boneAdd = 514,
    boneDelete = 515,
    boneAttach = 516,
    boneWeight = 517,
    pose = 518,
    weightRectangle = 519,
    keyframes = 528,
    sequences = 529,
    playback = 544,
};

[[nodiscard]] constexpr bool isBetween(actionCode code, actionCode first, actionCode last) {
    return code >= first && code <= last;
}

[[nodiscard]] constexpr bool isBlobAction(actionCode code) {
    return isBetween(code, actionCode::blobSelect, actionCode::blobDuplicate);
}

[[nodiscard]] constexpr bool isPatchAction(actionCode code) {
    return isBetween(code, actionCode::patchSelect, actionCode::patchLast);
}

} // namespace vandrel
