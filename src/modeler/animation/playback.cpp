/*
 * Turns elapsed time into poses of the animated object. Each pass of the playback loop maps the
 * clock to a time in the sequence, poses the object there, redraws the first view and then handles
 * events until the frame's 16 ms are over. The loop and the event wait both ask isStopped, so
 * Stop, Escape or an ending event loop gets through either of them.
 */
#include "modeler/animation/playback.h"

#include "base/core/clock.h"
#include "base/core/numbers.h"
#include "document/animation/timeline.h"
#include "gui/core/event_loop.h"
#include "gui/dialogs/prompts.h"
#include "modeler/animation/animated_object.h"
#include "modeler/main_window/modeler.h"

#include <fmt/format.h>

namespace vandrel {

namespace {

constexpr int millisecondsPerFrame = 16;

int millisecondsSince(std::uint32_t start) {
    return saturate(getTime() - start);
}

// Between two keyframes, `keyframe` is the later one, so key 2 is the one before it and p is that
// one's share.
std::string momentText(sequenceMomentDef moment, int time) {
    const double seconds = time / 1000.0;
    if (!moment.isInBetween()) {
        return fmt::format("t={}\n  key = {}", numberText(seconds), moment.keyframe);
    }
    return fmt::format("t={}\n  key 1 = {}\n  key 2 = {}\n p = {}", numberText(seconds), moment.keyframe,
                       moment.keyframe - 1, numberText(moment.weightOfPrevious));
}

bool isStopped(const animationToolDef& tool) {
    return tool.stopPlayback || checkKey(keys::escape) || loopIsEnding();
}

/// Handles events for the rest of the frame, and one at least.
void finishFrame(const animationToolDef& tool, std::uint32_t frameStart) {
    do {
        waitEvent(std::max(millisecondsPerFrame - millisecondsSince(frameStart), 0));
    } while (!isStopped(tool) && millisecondsSince(frameStart) < millisecondsPerFrame);
}

} // namespace

void showSequenceAt(edit3dDef& document, int time) {
    editObj3dDef& object = *document.animation.object;
    const sequence3dDef& sequence = *currentSequence(document.animation);
    const sequenceMomentDef moment = sequence3dMomentAt(sequence, time);
    editObj3dPose(object, sequence3dPoseAt(sequence, moment, object.skeleton));
    drawFirstView();
    modeler3dEdit(momentText(moment, time));
}

void keyframe3dPlay(edit3dDef& document) {
    sequence3dDef* sequence = currentSequence(document.animation);
    if (sequence == nullptr || sequence->keyframes.empty()) {
        return;
    }
    const int duration = sequence->duration = sequence->keyframes.back().time;
    // Also keeps the modulo below from dividing by zero.
    if (duration <= 0) {
        showSequenceAt(document, 0);
        return;
    }
    setAction(actionCode::playback);
    const int slowness = std::max(askInt("Play Sequence", "Speed ( > 1) :", 1), 1);

    const busyScope busy;
    // A stop left from an earlier run would end the loop at once.
    document.animation.stopPlayback = false;
    // Read after the dialog has closed, so that time spent typing does not count.
    const std::uint32_t start = getTime();
    while (!isStopped(document.animation)) {
        const std::uint32_t frameStart = getTime();
        // Dividing slows playback: after 2500 ms, with 2 typed and a duration of 1000, the time
        // shown is 1250 % 1000 = 250. The last keyframe's own time wraps to 0.
        showSequenceAt(document, millisecondsSince(start) / slowness % duration);
        finishFrame(document.animation, frameStart);
    }
}

} // namespace vandrel
