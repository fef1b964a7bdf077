/*
 * Turns a time into a place among a sequence's keyframes, and that place into a pose. The first
 * function yields a keyframe index with the weight of the one before it, and the second copies
 * that keyframe or blends the pair.
 */
#include "document/animation/timeline.h"

#include <cmath>

namespace vandrel {

sequenceMomentDef sequence3dMomentAt(const sequence3dDef& sequence, int time) {
    constexpr double snapMilliseconds = 9;
    const int count = countOf(sequence.keyframes);
    for (int index = 0; index < count; ++index) {
        const double next = sequence.keyframes[index].time;
        if (std::abs(time - next) <= snapMilliseconds || (time < next && index == 0)) {
            return {.keyframe = index};
        }
        if (time < next) {
            const double previous = sequence.keyframes[index - 1].time;
            // Keyframes at 100 and 200 and a time of 125 give index 1 and weight 75 / 100 = 0.75.
            // The earlier keyframe was passed by more than the snap distance, so the divisor isn't
            // zero.
            return {.keyframe = index,
                    .weightOfPrevious = static_cast<float>((next - time) / (next - previous))};
        }
    }
    return {.keyframe = count - 1};
}

keyframeDef sequence3dPoseAt(const sequence3dDef& sequence, sequenceMomentDef moment,
                             const skeletonDef& skeleton) {
    const keyframeDef& next = sequence.keyframes[moment.keyframe];
    if (!moment.isInBetween()) {
        return next;
    }
    return keyframeLerp(sequence.keyframes[moment.keyframe - 1], next, moment.weightOfPrevious, skeleton);
}

} // namespace vandrel
