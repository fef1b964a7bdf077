// The sequence, keyframe and pose toolboxes. They are only entered with an animated object.

#include "gui/dialogs/prompts.h"
#include "modeler/animation/animated_object.h"
#include "modeler/animation/playback.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/main_window/modeler.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {

namespace {

using enum actionCode;

/// Inserts `keyframe` at a time that the user gives; the first of a sequence at 0. Gives that time.
int insertAtAskedTime(sequence3dDef& sequence, keyframeDef keyframe) {
    constexpr float millisecondsPerSecond = 1000;
    int time = 0;
    // The user types seconds while keyframes hold milliseconds. A last keyframe at 1500 is offered
    // as 1.5, and an answer of 2.25 is stored as 2250.
    if (!sequence.keyframes.empty()) {
        const double last = sequence.keyframes.back().time / double{millisecondsPerSecond};
        time = toInt(askFloat("Key frame", "Time :", last) * millisecondsPerSecond);
    }
    // `keyframe` is the function's own copy, so the caller's keyframe keeps its time.
    keyframe.time = time;
    sequence3dAddKeyframe(sequence, std::move(keyframe));
    return time;
}

void sequence3dKeyframeCallback(edit3dDef& document) {
    animationToolDef& tool = document.animation;
    startFromRestPose(tool);
    tool.object->sequences.push_back({.name = askString("Sequence", "Sequence name :", "seq")});
    // The new sequence is remembered by its index, as adding to the list can move the sequences
    // and leave pointers to them invalid.
    tool.sequenceIndex = countOf(tool.object->sequences) - 1;
}

// Sets the action itself, so that the toolbox does not change when no sequence is selected.
void sequence3dEditCallback(edit3dDef& document) {
    animationToolDef& tool = document.animation;
    const sequence3dDef* sequence = currentSequence(tool);
    if (sequence == nullptr) {
        return;
    }
    if (sequence->keyframes.empty()) {
        // An index of -1 makes currentKeyframe give null. With no keyframe to show, the rest pose
        // stands in.
        tool.keyframeIndex = -1;
        startFromRestPose(tool);
    } else {
        tool.keyframeIndex = 0;
        editObj3dPose(*tool.object, sequence->keyframes.front());
    }
    document.action = keyframes;
}

// Marks the pose as one to be stored: posEdit3dEndCallback looks for `keyframes` here and also
// returns to it.
void startPosing(edit3dDef& document) {
    document.requestingAction = keyframes;
    document.action = pose;
}

void keyframe3dNewCallback(edit3dDef& document) {
    animationToolDef& tool = document.animation;
    // A pose worked on earlier is taken as the starting point if it belongs to this skeleton;
    // otherwise the rest pose is. The optional is tested first, since it may be empty.
    if (!tool.workingKeyframe || !tool.workingKeyframe->belongsTo(tool.object->skeleton)) {
        startFromRestPose(tool);
    }
    // The skeleton may have gained or lost bones since the pose was made.
    keyframeUpdateJoints(*tool.workingKeyframe, tool.object->skeleton);
    // With no current keyframe, End inserts the pose as a new one instead of overwriting one.
    tool.keyframeIndex = -1;
    startPosing(document);
}

void keyframe3dEditCallback(edit3dDef& document) {
    if (const keyframeDef* keyframe = currentKeyframe(document.animation)) {
        // The pose toolbox works on a copy, so the sequence keeps the old keyframe until End
        // writes it back.
        document.animation.workingKeyframe = *keyframe;
        startPosing(document);
    }
}

void deleteCurrentKeyframe(const animationToolDef& tool) {
    if (sequence3dDef* sequence = currentSequence(tool)) {
        sequence3dDelKeyframe(*sequence, tool.keyframeIndex);
    }
}

void keyframe3dDelCallback(edit3dDef& document) {
    // Delete also empties the copy, so Paste does nothing until the next Copy or Cut.
    document.animation.copiedKeyframe.reset();
    deleteCurrentKeyframe(document.animation);
}

void keyframe3dCopyCallback(edit3dDef& document) {
    const keyframeDef* keyframe = currentKeyframe(document.animation);
    // Without a current keyframe this clears the earlier copy instead of keeping it.
    document.animation.copiedKeyframe = keyframe != nullptr ? std::optional(*keyframe) : std::nullopt;
}

void keyframe3dCutCallback(edit3dDef& document) {
    // The copy has to come first, as the keyframe is gone after the deletion.
    keyframe3dCopyCallback(document);
    deleteCurrentKeyframe(document.animation);
}

void keyframe3dPastCallback(edit3dDef& document) {
    animationToolDef& tool = document.animation;
    sequence3dDef* sequence = currentSequence(tool);
    // A keyframe copied from an object with another skeleton is not pasted, as its joints would
    // not match the bones.
    if (sequence != nullptr && tool.copiedKeyframe && tool.copiedKeyframe->belongsTo(tool.object->skeleton)) {
        keyframeUpdateJoints(*tool.copiedKeyframe, tool.object->skeleton);
        // Passes a copy, so the same keyframe can be pasted again at another time.
        insertAtAskedTime(*sequence, *tool.copiedKeyframe);
        tool.keyframeIndex = countOf(sequence->keyframes) - 1;
    }
}

void keyframe3dEndCallback(edit3dDef& document) {
    editObj3dEndPose(*document.animation.object);
}

// The way the pose toolbox was entered decides what End does. A test from the bone toolbox just
// ends the pose. An edited keyframe is overwritten under its present time, and a new one is
// inserted at a time the user gives.
void posEdit3dEndCallback(edit3dDef& document) {
    animationToolDef& tool = document.animation;
    if (document.requestingAction != keyframes) {
        editObj3dEndPose(*tool.object);
    } else if (keyframeDef* edited = currentKeyframe(tool)) {
        // The list may have moved or changed the current keyframe meanwhile; its time keeps it in order.
        tool.workingKeyframe->time = edited->time;
        *edited = *tool.workingKeyframe;
    } else if (sequence3dDef* sequence = currentSequence(tool)) {
        const int time = insertAtAskedTime(*sequence, *tool.workingKeyframe);
        // The duration grows but does not shrink: with 2000, a keyframe at 3000 makes it 3000,
        // while one at 1500 leaves it at 2000.
        sequence->duration = std::max(sequence->duration, time);
    }
    // Comes last, after the pose is stored, and returns to the toolbox that asked for it.
    document.action = document.requestingAction;
}

void showBonesCallback(edit3dDef& /*document*/) {
    toggleBonesOfFirstView();
}

void play3dEndCallback(edit3dDef& document) {
    // Just raises the flag; the action is not changed here, so the code that plays has to look at
    // the flag and stop.
    document.animation.stopPlayback = true;
}

// New names its next action in the row, while Edit leaves that to its callback, which may find no
// sequence.
constexpr toolFuncDef sequenceRows[] = {
    {.icon = &i_select, .help = "Select a sequence in the sequence list"},
    {.icon = &i_keyfrm, .help = "New sequence", .callback = sequence3dKeyframeCallback, .action = keyframes},
    {.icon = &i_delete, .help = "Remove a sequence"},
    {.icon = &i_edit, .help = "Edit the selected sequence", .callback = sequence3dEditCallback},
    {.label = "Dup", .help = "Not done"},
    {.icon = &i_ok, .help = "Go back to bone editing toolbox", .action = boneSelect},
};

// Add and Edit name no action because startPosing switches to the pose toolbox. Edit stays here
// when no keyframe is selected.
constexpr toolFuncDef keyframeRows[] = {
    {.icon = &i_select, .help = "Select a keyframe in the keyframe list"},
    {.icon = &i_keyadd, .help = "Add a keyframe", .callback = keyframe3dNewCallback},
    {.icon = &i_edit, .help = "Edit the selected keyframe", .callback = keyframe3dEditCallback},
    {.icon = &i_delete, .help = "Delete the selected keyframe", .callback = keyframe3dDelCallback},
    {.icon = &i_play, .help = "Play the sequence", .callback = keyframe3dPlay, .action = keyframes},
    {.icon = &i_cut, .help = "Cut the selected keyframe", .callback = keyframe3dCutCallback},
    {.label = "Cpy", .help = "Copy the selected keyframe", .callback = keyframe3dCopyCallback},
    {.icon = &i_past, .help = "Paste a cut/copy keyframe", .callback = keyframe3dPastCallback},
    {.icon = &i_ok,
     .help = "Finish sequence editing",
     .callback = keyframe3dEndCallback,
     .action = sequences},
};

// End names no action, since its callback returns to whichever toolbox asked for the pose.
constexpr toolFuncDef poseRows[] = {
    {},
    {.icon = &i_view, .help = "Show/hide bones", .callback = showBonesCallback},
    {.icon = &i_ok, .help = "End", .callback = posEdit3dEndCallback},
};

constexpr toolFuncDef playRows[] = {
    {},
    {.icon = &i_view, .help = "Show/hide bones", .callback = showBonesCallback},
    {.icon = &i_ok, .help = "Stop playing", .callback = play3dEndCallback},
};

} // namespace

const toolTableDef sequence3dFunc = sequenceRows;
const toolTableDef keyframe3dFunc = keyframeRows;
const toolTableDef posEdit3dFunc = poseRows;
const toolTableDef play3dFunc = playRows;

} // namespace vandrel
