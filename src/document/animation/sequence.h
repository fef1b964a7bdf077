#pragma once

#include "document/animation/keyframe.h"

namespace vandrel {

/// A named animation.
struct sequence3dDef {
    std::string name;
    int duration = 0;                     ///< In milliseconds; set by the player.
    trackedVector<keyframeDef> keyframes; ///< In time order.
};

using sequences3dDef = trackedVector<sequence3dDef>;

/// Inserts after every keyframe of an equal or smaller time. Gives the new keyframe's index.
int sequence3dAddKeyframe(sequence3dDef& sequence, keyframeDef keyframe);

/// An index outside the sequence does nothing.
void sequence3dDelKeyframe(sequence3dDef& sequence, int index);

/// An index outside the list does nothing.
void sequences3dRmSequence(sequences3dDef& sequences, int index);

/// `keyframeUpdateJoints` on every keyframe.
void sequences3dUpdateJoints(sequences3dDef& sequences, const skeletonDef& skeleton);

/// Gives every bone a new id, which the keyframes follow. Entries that named no bone are dropped.
void renewBoneIds(skeletonDef& skeleton, sequences3dDef& sequences);

} // namespace vandrel
