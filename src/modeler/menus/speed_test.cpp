/*
 * Measures how fast the renderer draws the document. The command turns a number of steps into an
 * angle, opens a small window and lets three nested loops draw one frame per orientation. Between
 * frames the keys and window events are served, which can pause the run or end it. The result is
 * always shown, but the timing is written out only for a run that was neither paused nor cut
 * short.
 */
#include "modeler/menus/speed_test.h"

#include "base/core/numbers.h"
#include "base/io/operation_log.h"
#include "gui/core/event_loop.h"
#include "gui/dialogs/prompts.h"
#include "gui/graphics/blit_window.h"
#include "modeler/main_window/main_window.h"
#include "render3d/scanline/frame.h"
#include "render3d/scanline/lib3d.h"
#include "render3d/scanline/timing.h"

#include <thread>

namespace vandrel {
namespace {

constexpr int frameWidth = 320;
constexpr int frameHeight = 200;

// `complete` turns false once End is seen down or the run is ended, and never turns true again,
// since a pause would spoil the timing.
struct speedRunDef {
    int frameCount = 0;
    bool complete = true;
    bool paused = false;
};

void drawFrame(edit3dDef& document, canvasDef& canvas, const matrix3dDef& worldToView) {
    std::ranges::fill(canvas.pixels, win3d().lastVisibleView().backgroundColor);
    // A view that was redrawn since the last frame has left its own settings behind.
    lib3dSetCanvas(&canvas);
    lib3dSetWorldToView(worldToView);
    lib3dRemoveLights();
    // Only the document's first light is used, and none if it has no lights.
    if (!document.lights.empty()) {
        lib3dAddLight(document.lights.front());
    }
    for (auto& [object, id] : document.objects) {
        lib3dAddObject(&object.mesh);
    }
    lib3dProcess();
    // The canvas is taken from the renderer before it is shown, so later drawing elsewhere does
    // not land in it.
    lib3dSetCanvas(nullptr);
    blitCanvas(canvas);
}

/// Serves the windows, and answers whether the test goes on.
bool keepsRunning(speedRunDef& run) {
    constexpr std::chrono::milliseconds pausePoll{10};
    bool endWasDown = false;
    bool rightWasDown = false;
    while (pumpEvents() == loopAction::proceed && !checkKey(keys::escape)) {
        const bool endIsDown = checkKey(keys::end);
        // The pause is switched when End is released, not when it is pressed, so holding the key
        // down switches it once.
        run.paused = run.paused != (endWasDown && !endIsDown);
        run.complete = run.complete && !endIsDown;
        endWasDown = endIsDown;
        const bool rightWasTapped = std::exchange(rightWasDown, checkKey(keys::right)) && !rightWasDown;
        // An unpaused run leaves on the first pass without sleeping. While paused, each release of
        // the right arrow lets one more frame through, and a second press of End resumes the run.
        if (!endIsDown && (!run.paused || rightWasTapped)) {
            return true;
        }
        std::this_thread::sleep_for(pausePoll);
    }
    run.complete = false;
    return false;
}

// `angleStep` must be above 0 or the loops never end. A step of 20 gives 9 * 18 * 18 = 2916
// frames.
speedRunDef drawFromEverySide(edit3dDef& document, int angleStep, float distance) {
    const canvasPtr canvas = newCanvas(frameWidth, frameHeight);
    speedRunDef run;
    for (int first = 0; first < 180; first += angleStep) {
        for (int second = 0; second < 360; second += angleStep) {
            for (int third = 0; third < 360; third += angleStep) {
                drawFrame(document, *canvas,
                          {.rows = makeRotateMatrix(first, second, third).rows, .t = {0, 0, distance}});
                ++run.frameCount;
                if (!keepsRunning(run)) {
                    return run;
                }
            }
        }
    }
    return run;
}

} // namespace

void speed3dCallback(edit3dDef& document) {
    // The inner limit prevents a division by zero and the outer one a step of 0: 18 gives 20
    // degrees, 0 gives 360, and 1000 gives 1.
    const int angleStep = std::max(360 / std::max(askInt("3d Speed Test", "Number of step :", 18), 1), 1);
    const float distance = std::abs(document.camera.position.z);
    addModelerLogFile("test speed, delta angle = {}", angleStep);

    openBlitWindow(placement::centre, placement::top, "3d Speed", frameWidth, frameHeight);
    pumpEvents();
    time3dInit();
    const std::uint32_t start = getTime();
    const speedRunDef run = drawFromEverySide(document, angleStep, distance);
    // At least one millisecond is counted, so the rate below never divides by zero.
    const double seconds = std::max(getTime() - start, 1U) / 1000.0;
    closeBlitWindow();
    time3d.running = false;
    if (run.complete) {
        write3dTime(fmt::format("setp: {} deg., dis: {:g}", angleStep, distance));
    }
    displayWarningMsg("Speed", fmt::format("Nb Frame : {}\nTime : {} s\nNb/sec : {}\n", run.frameCount,
                                           numberText(seconds), numberText(run.frameCount / seconds)));
}

} // namespace vandrel
