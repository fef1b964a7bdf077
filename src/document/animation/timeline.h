#pragma once

#include "document/animation/sequence.h"

namespace vandrel {

/// Where a time falls among the keyframes of a sequence.
struct sequenceMomentDef {
    int keyframe = 0;           ///< The one shown, or the next to come.
    float weightOfPrevious = 0; ///< From 1 at the keyframe before to 0 at this one.

    [[nodiscard]] bool isInBetween() const { return weightOfPrevious > 0; }
};

/// A time within 9 ms of a keyframe, before the first or after the last falls on that keyframe. The
/// sequence must have one.
[[nodiscard]] sequenceMomentDef sequence3dMomentAt(const sequence3dDef& sequence, int time);

[[nodiscard]] keyframeDef sequence3dPoseAt(const sequence3dDef& sequence, sequenceMomentDef moment,
                                           const skeletonDef& skeleton);

} // namespace vandrel
