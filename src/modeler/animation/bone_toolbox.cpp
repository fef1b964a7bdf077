/*
 * Supplies the rows of the bone toolbox and of the vertex weighting toolbox. A row can name an
 * action, a callback or both. The callbacks work on the bone selected last or on the animated
 * object, and do nothing when there is none. Two of them choose the next action themselves, so
 * that the toolbox stays as it is when no object is there.
 */
#include "modeler/animation/animated_object.h"
#include "modeler/animation/joint_dialog.h"
#include "modeler/animation/weight_dialog.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {

namespace {

using enum actionCode;

/// The bone of the newest element, or null.
bone3dDef* selectedBone(const edit3dDef& document) {
    // The selection's front is read only when there is a first object. Its index serves as a bone
    // id in that object's skeleton.
    editObj3dDef* object = document.selection.firstObject();
    return object != nullptr ? object->skeleton.find(document.selection.front().index) : nullptr;
}

void anim3dDelBonesCallback(edit3dDef& document) {
    if (const bone3dDef* bone = selectedBone(document)) {
        // Noted before the deletion, because `bone` points into the skeleton and must not be used
        // afterwards.
        const selected3dDef parent = {.object = document.selection.firstObject(), .index = bone->parent};
        if (edit3dDelBone(document, *parent.object, bone->id)) {
            // The parent is taken out before it is added, so that it becomes the newest element
            // and the next command works on it. Nothing changes here when the deletion fails.
            document.selection.remove(parent);
            document.selection.add(parent);
        }
    }
}

void anim3dArticulationCallback(edit3dDef& document) {
    if (bone3dDef* bone = selectedBone(document)) {
        articulation3dWinOpen(*bone);
    }
}

void anim3dSequenceCallback(edit3dDef& document) {
    if (editObj3dDef* object = document.animation.object) {
        // Bones may have changed since the sequences were made, so their joints are matched to the
        // skeleton before the sequence toolbox opens.
        sequences3dUpdateJoints(object->sequences, object->skeleton);
        document.action = sequences;
    }
}

void anim3dPosEditCallback(edit3dDef& document) {
    if (document.animation.object != nullptr) {
        startFromRestPose(document.animation);
        // Tells the pose toolbox where to return. As this is not `keyframes`, its End button drops
        // the pose instead of storing it in a sequence.
        document.requestingAction = boneSelect;
        document.action = pose;
    }
}

void animWeight3dOkCallback(edit3dDef& document) {
    if (editObj3dDef* object = document.animation.object) {
        // The object comes from the animation tool and not from the selection, so only the
        // selected indices that belong to it are passed.
        boneWeightWinOpen(object->skeleton, document.selection.indicesOf(object));
    }
}

// The sequence and test rows name no action, since their callbacks set one when there is an
// object.
constexpr toolFuncDef boneRows[] = {
    {.icon = &i_select, .help = "Select bones", .action = boneSelect},
    {.icon = &i_boneed, .help = "Move selected bone", .action = boneMove},
    {.icon = &i_bonead, .help = "Add a bone, son of the selected one", .action = boneAdd},
    {.icon = &i_bonerm,
     .help = "Remove the selected bone",
     .callback = anim3dDelBonesCallback,
     .action = boneSelect},
    {.icon = &i_articu,
     .help = "Define the joint type between the selected bone and its father",
     .callback = anim3dArticulationCallback,
     .action = boneSelect},
    {.icon = &i_bonewt, .help = "Weights the vertices", .action = weightRectangle},
    {.icon = &i_bonatt, .help = "Attach vertices to the selected bone", .action = boneAttach},
    {.icon = &i_weight, .help = "Weight vertices", .action = boneWeight},
    {.icon = &i_anim, .help = "Sequence editing toolbox", .callback = anim3dSequenceCallback},
    {.icon = &i_edtpos, .help = "Test deformation", .callback = anim3dPosEditCallback},
    {.icon = &i_load, .help = "Load skeleton and animation"},
    {.icon = &i_save, .help = "save skeleton and animation"},
};

// Ok and Cancel both lead back to bone selection; only Ok opens the weight window first.
constexpr toolFuncDef weightRows[] = {
    {.icon = &i_select, .help = "Select vertices by retangle"},
    {},
    {.icon = &i_ok,
     .help = "Weight the selected vertices",
     .callback = animWeight3dOkCallback,
     .action = boneSelect},
    {.icon = &i_cancel, .help = "Cancel", .action = boneSelect},
};

} // namespace

// A const at namespace scope is local to its file unless declared extern, so the included header
// has to declare these tables.
const toolTableDef animation3dFunc = boneRows;
const toolTableDef animWeight3dFunc = weightRows;

} // namespace vandrel
