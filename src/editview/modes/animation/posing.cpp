// Posing the skeleton for the working keyframe by dragging the tips of its bones.

#include "base/core/numbers.h"
#include "document/animation/joint_limits.h"
#include "editview/handles.h"
#include "editview/modes/mode_kit.h"

namespace vandrel {
namespace {

/// Counted from 0 at each press.
float jointValue(int pixels, limitsDef limits) {
    constexpr float pixelsPerUnit = 2;
    // The limits apply after the scaling: 30 pixels make 15 units, which an upper limit of 10 cuts
    // to 10.
    return withinLimits(static_cast<float>(pixels) / pixelsPerUnit, limits);
}

std::string describe(const bone3dDef& bone) {
    return fmt::format("bone : {}\n nb pts={}", bone.name, bone.attachments.size());
}

// Writing to the keyframe does not move the object by itself, so the drags call this after each
// change. It dereferences both the object and the keyframe, which hasKeyframe in the mode table
// vouches for.
void applyPose(animationToolDef& tool) {
    editObj3dPose(*tool.object, *tool.workingKeyframe);
}

dragDef dragSkeleton(ed3dDrawDef& view, vector3dDef tip) {
    animationToolDef& tool = view.document->animation;
    vector3dDef& position = tool.workingKeyframe->matrix.t;
    // `start` is a copy while `position` refers into the keyframe. Each move adds the whole way
    // from the tip at the press to the original position, so nothing accumulates.
    return {.move = [&, tip, start = position](pointDef pointer) {
        position = start + (snappedAtDepthOf(view, pointer, tip) - tip);
        applyPose(tool);
        reportPoint(view, position, "pos :");
    }};
}

dragDef dragJoint(ed3dDrawDef& view, pointDef press, const bone3dDef& bone, jointValuesDef& values) {
    // The bone and the joint values are held by reference, so neither list may be rebuilt during
    // the drag.
    return {.move = [&, press](pointDef pointer) {
        if (bone.jointType == jointKind::rotation) {
            values.angles.x = jointValue(pointer.x - press.x, bone.angleLimits[0]);
            // The operands are swapped against the x case so that moving to a smaller y raises the
            // angle: from 100 to 80 gives 10, before limits.
            values.angles.y = jointValue(press.y - pointer.y, bone.angleLimits[1]);
            applyPose(view.document->animation);
            report(view, "{}\nxRot={}\nyRot={}", describe(bone), numberText(values.angles.x),
                   numberText(values.angles.y));
        } else if (bone.jointType == jointKind::slide) {
            values.slide = jointValue(pointer.x - press.x, bone.slideLimits);
            applyPose(view.document->animation);
            report(view, "{}\ntrans={}", describe(bone), numberText(values.slide));
        } else {
            report(view, "{}\no joint", describe(bone));
        }
    }};
}

pressResult grabBoneTip(ed3dDrawDef& view, pointDef press) {
    animationToolDef& tool = view.document->animation;
    // Walks the keyframe's joints, whose order decides between overlapping tips. Joints whose bone
    // is not in the skeleton are skipped.
    for (joint3dDef& joint : tool.workingKeyframe->joints) {
        const bone3dDef* bone = tool.object->skeleton.find(joint.bone);
        if (bone != nullptr && isUnderPointer(view, posedTip(*bone), press)) {
            view.host.report(describe(*bone));
            // A bone without a parent moves the entire skeleton; any other changes only its own
            // joint values.
            return bone->parent == noBone ? dragSkeleton(view, posedTip(*bone))
                                          : dragJoint(view, press, *bone, joint.values);
        }
    }
    return noDrag;
}

void showValues(ed3dDrawDef& view, keyCode key) {
    if (key == keys::enter) {
        view.host.showKeyframeValues(*view.document->animation.workingKeyframe);
    }
}

} // namespace

const modeHandlerDef ed3ddrawAnimPoseEv = {.press = grabBoneTip, .key = showValues};

} // namespace vandrel
