/*
 * Edits the lists of sequences and keyframes and keeps their bone ids in step with a skeleton.
 * Removal shares `eraseAt`, which passes over an index out of range; insertion keeps keyframes
 * sorted by time.
 */
#include "document/animation/sequence.h"

#include <algorithm>
#include <unordered_map>

namespace vandrel {
namespace {

template <class T>
void eraseAt(trackedVector<T>& elements, int index) {
    if (index >= 0 && index < countOf(elements)) {
        elements.erase(elements.begin() + index);
    }
}

} // namespace

int sequence3dAddKeyframe(sequence3dDef& sequence, keyframeDef keyframe) {
    auto& keyframes = sequence.keyframes;
    // Among times 0, 100, 100 and 200, a new 100 stops at the 200 and gets index 3.
    const auto later =
        std::ranges::find_if(keyframes, [&](const keyframeDef& k) { return k.time > keyframe.time; });
    const auto index = static_cast<int>(later - keyframes.begin());
    keyframes.insert(later, std::move(keyframe));
    return index;
}

void sequence3dDelKeyframe(sequence3dDef& sequence, int index) {
    eraseAt(sequence.keyframes, index);
}

void sequences3dRmSequence(sequences3dDef& sequences, int index) {
    eraseAt(sequences, index);
}

void sequences3dUpdateJoints(sequences3dDef& sequences, const skeletonDef& skeleton) {
    for (sequence3dDef& sequence : sequences) {
        for (keyframeDef& keyframe : sequence.keyframes) {
            keyframeUpdateJoints(keyframe, skeleton);
        }
    }
}

void renewBoneIds(skeletonDef& skeleton, sequences3dDef& sequences) {
    std::unordered_map<boneId, boneId> renewed;
    for (bone3dDef& bone : skeleton.bones) {
        // Parents stand before their children, so the parent's new id is already in the map. An id
        // not in it, such as the root's parent, comes out as the default value.
        bone.parent = renewed[bone.parent];
        const boneId fresh = newBoneId();
        renewed[std::exchange(bone.id, fresh)] = fresh;
    }
    for (sequence3dDef& sequence : sequences) {
        for (keyframeDef& keyframe : sequence.keyframes) {
            keyframe.root = skeleton.rootId();
            for (joint3dDef& joint : keyframe.joints) {
                joint.bone = renewed[joint.bone];
            }
            // Looking up an unknown bone above gave `noBone`.
            std::erase_if(keyframe.joints, [](const joint3dDef& joint) { return joint.bone == noBone; });
        }
    }
}

} // namespace vandrel
