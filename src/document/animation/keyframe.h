#pragma once

#include "document/animation/skeleton.h"

namespace vandrel {

struct joint3dDef {
    boneId bone = noBone;
    jointValuesDef values;

    bool operator==(const joint3dDef&) const = default;
};

/// One pose of a skeleton.
struct keyframeDef {
    int time = 0;       ///< In milliseconds.
    matrix3dDef matrix; ///< Of the whole object.
    boneId root = noBone;
    trackedVector<joint3dDef> joints;

    [[nodiscard]] bool belongsTo(const skeletonDef& skeleton) const { return root == skeleton.rootId(); }

    /// Null when the bone has no entry.
    joint3dDef* jointOf(boneId bone);
    [[nodiscard]] const joint3dDef* jointOf(boneId bone) const;

    bool operator==(const keyframeDef&) const = default;
};

/// The turn of a whole pose by whole degrees. Each is about the root's axis as those before have left it.
[[nodiscard]] matrix3dDef rootRotation(const bone3dDef& root, vector3dDef angles);

/// The rest pose at time 0.
[[nodiscard]] keyframeDef newKeyframe(const skeletonDef& skeleton);

/// Drops the entries of bones that the skeleton lacks, and appends a zero entry for each bone without one.
void keyframeUpdateJoints(keyframeDef& keyframe, const skeletonDef& skeleton);

/// Leaves the pose in the bones and skins `mesh` from `restShape`, which holds one position a vertex.
/// `placement` is applied before the keyframe's matrix. A vertex that no bone holds ends at the origin.
void keyframeSetPos(const keyframeDef& keyframe, skeletonDef& skeleton,
                    std::span<const vector3dDef> restShape, obj3dDef& mesh,
                    const matrix3dDef& placement = {});

/// The pose between `a` (weight 1) and `b` (weight 0), with the time of `a`. A copy of `a` when they differ
/// in skeleton or number of entries.
[[nodiscard]] keyframeDef keyframeLerp(const keyframeDef& a, const keyframeDef& b, float weightOfA,
                                       const skeletonDef& skeleton);

} // namespace vandrel
