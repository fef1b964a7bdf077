/*
 * Prompts for the values of one bone in a pose and stores them in the keyframe. The root and the
 * other bones take different paths: the root's six numbers also make the matrix of the pose, while
 * another bone's four numbers are fitted to its limits. The prompts start from the present values.
 */
#include "modeler/animation/joint_values.h"

#include "document/animation/joint_limits.h"
#include "gui/dialogs/prompts.h"

namespace vandrel {
namespace {

// `angles` belongs to the keyframe's own joint, so assigning it stores the typed rotation. The
// bindings follow the order of the prompts, translations first.
void askRootValues(keyframeDef& keyframe, const bone3dDef& root, vector3dDef& angles) {
    const vector3dDef offset = keyframe.matrix.t;
    const auto [x, y, z, aboutX, aboutY, aboutZ] =
        askFloats("Bone : " + root.name, {{"Translation on x :", offset.x},
                                          {"Translation on y :", offset.y},
                                          {"Translation on z :", offset.z},
                                          {"Rotation around x :", angles.x},
                                          {"Rotation around y :", angles.y},
                                          {"Rotation around z :", angles.z}});
    angles = {aboutX, aboutY, aboutZ};
    // The matrix is built afresh from the angles and the offset and not multiplied onto the old
    // one, so repeated edits do not add up.
    keyframe.matrix = {.rows = rootRotation(root, angles).rows, .t = {x, y, z}};
}

// The first three answers are the angles in axis order, and the last one is the slide along z.
void askLimitedValues(const bone3dDef& bone, jointValuesDef& values) {
    const auto typed = askFloats("Bone : " + bone.name, {{"Rotation around x :", values.angles.x},
                                                         {"Rotation around y :", values.angles.y},
                                                         {"Rotation around z :", values.angles.z},
                                                         {"Translation on z :", values.slide}});
    for (int axis = 0; axis < 3; ++axis) {
        values.angles[axis] = withinLimits(typed[axis], bone.angleLimits[axis]);
    }
    values.slide = withinLimits(typed.back(), bone.slideLimits);
}

} // namespace

void askJointValues(keyframeDef& keyframe, const bone3dDef& bone) {
    // Null when the keyframe has no joint for this bone; nothing is asked then.
    joint3dDef* joint = keyframe.jointOf(bone.id);
    if (joint != nullptr && bone.parent == noBone) {
        askRootValues(keyframe, bone, joint->values.angles);
    } else if (joint != nullptr) {
        askLimitedValues(bone, joint->values);
    }
}

} // namespace vandrel
