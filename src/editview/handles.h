#pragma once

// The points that the overlays mark and the modes pick.

#include "document/animation/skeleton.h"
#include "generators/blob/blob.h"

namespace vandrel {

[[nodiscard]] constexpr vector3dDef cameraAimPoint(vector3dDef position, vector3dDef direction) {
    constexpr float arrowLength = 20;
    return position + direction * arrowLength;
}

[[nodiscard]] constexpr vector3dDef normalTip(vector3dDef vertex, vector3dDef normal) {
    constexpr float shownLength = 5;
    return vertex + normal * shownLength;
}

[[nodiscard]] constexpr vector3dDef radiusHandle(const blobComponentDef& sphere) {
    return sphere.centre + vector3dDef{sphere.radius, sphere.radius, sphere.radius};
}

/// A fifth of the way from the bone's start to its tip.
[[nodiscard]] inline vector3dDef boneMarker(const bone3dDef& bone) {
    return bone.center + bone.zAxis * (bone.length / 5);
}

[[nodiscard]] inline vector3dDef posedTip(const bone3dDef& bone) {
    return pointTransform(bone.tip(), bone.matrix);
}

} // namespace vandrel
