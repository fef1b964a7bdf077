#pragma once

#include "document/model/document.h"

namespace vandrel {

/// The sequence and the keyframe chosen in the object list. Null when the indices name none.
[[nodiscard]] inline sequence3dDef* currentSequence(const animationToolDef& tool) {
    const bool exists = tool.object != nullptr && tool.sequenceIndex >= 0 &&
                        tool.sequenceIndex < countOf(tool.object->sequences);
    return exists ? &tool.object->sequences[tool.sequenceIndex] : nullptr;
}

[[nodiscard]] inline keyframeDef* currentKeyframe(const animationToolDef& tool) {
    sequence3dDef* sequence = currentSequence(tool);
    const bool exists =
        sequence != nullptr && tool.keyframeIndex >= 0 && tool.keyframeIndex < countOf(sequence->keyframes);
    return exists ? &sequence->keyframes[tool.keyframeIndex] : nullptr;
}

/// Makes the rest pose the working keyframe, and shows it.
inline void startFromRestPose(animationToolDef& tool) {
    tool.workingKeyframe = newKeyframe(tool.object->skeleton);
    editObj3dPose(*tool.object, *tool.workingKeyframe);
}

} // namespace vandrel
