// Traces a scene that would take minutes beside a main window, whose button counts its clicks in the file
// "clicks" and quits.

#include "gui/core/event_loop.h"
#include "gui/desktop.h"
#include "gui/toolkit/graph_win.h"
#include "gui/widgets/button.h"
#include "support/render3d/sample_meshes.h"
#include "toolwindows/ray_tracing/raster_window.h"
#include "toolwindows/ray_tracing/ray_progress.h"

#include <fstream>

namespace vandrel {
namespace {

void runRayDemo() {
    buttonObjDef command = {
        .head = {.y = 10, .x = 10, .width = 70, .height = buttonHeight}, .label = "Quit", .callback = [] {
            std::ofstream("clicks", std::ios::app) << "+";
            return loopAction::stop;
        }};
    graphWinDef mainWindow;
    addObject(mainWindow, command);
    addWindow(mainWindow, placement::left, placement::top, "Main", 100, 100);

    const obj3dPtr wall = sampleGrid(1);
    rayTraceSceneDef scene = {.objects = {wall.get()},
                              .lights = std::vector<light3dDef>(2000, {.position = {{0, 0, 50}}}),
                              .camera = {{0, 0, 50}, {0, 0, -1}, {0, 1, 0}},
                              .output = newRaster(1920, 1200)};
    rayTracingWithProgress(scene);
    rstWinOpen(*scene.output);
    mainLoop();
}

} // namespace
} // namespace vandrel

int main() {
    return vandrel::runOnDesktop(vandrel::runRayDemo);
}
