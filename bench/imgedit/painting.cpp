#include "bench/support/figures.h"
#include "imgedit/widgets/draw_raster.h"
#include "support/gui/gui_driver.h"

#include <utility>

namespace vandrel {
namespace {

/// A hundred strokes; every other one is a line, whose end converts the whole view anew.
void paintStrokes(drawRasterDef& widget) {
    for (int stroke = 0; stroke < 100; ++stroke) {
        widget.tool = stroke % 2 == 0 ? paintTool::plot : paintTool::line;
        objEvent(widget, {.type = eventType::press, .x = 10, .y = 10 + stroke});
        objEvent(widget, {.type = eventType::move, .x = 300, .y = 200});
        objEvent(widget, {.type = eventType::release, .x = 600, .y = 400 - stroke});
    }
}

// Painting waits mostly on memory, as the view's pixels pass through the caches. On a shared machine memory
// answers half as fast at times to one processor and not to another, for a tenth of a second up to seconds,
// while other work there fills the cache it shares. So one widget on one program thread paints both pictures,
// a reading of the one and then one of the other: a slow stretch falls on both alike, while a thread for each
// would often be placed on a processor of its own.
constexpr int paintingRounds = 15;

/// The quickest of the readings on a 4096 x 4096 picture over the quickest on a 700 x 700 one, by
/// `bestRatio`: the strokes are the same and the view is the same size, so it is 1 unless the picture's
/// size slows painting down.
double paintingRatio() {
    drawRasterDef widget{.head = {.width = 680, .height = 450},
                         .raster = newRaster(4096, 4096),
                         .clipboard = newRaster(700, 700)};
    bool largeShown = true;
    // The picture not shown waits in the clipboard, as after the editor's swap.
    const auto secondsOn = [&](bool large) {
        return coldSeconds([&] { paintStrokes(widget); },
                           [&] {
                               if (std::exchange(largeShown, large) != large) {
                                   drawRasterSwap(widget);
                               }
                           });
    };
    double ratio = 0;
    guiDriver gui;
    gui.run([&] {
        graphWinDef window;
        addObject(window, widget);
        addWindow(window, placement::centre, placement::centre, "Painting", 700, 470);
        ratio = bestRatio([&] { return secondsOn(true); }, [&] { return secondsOn(false); }, paintingRounds);
        freeImage(widget.image);
    });
    return ratio;
}

const figureTable figures = {
    {"painting on 4096 x 4096 / on 700 x 700", 1.5, paintingRatio},
};

} // namespace
} // namespace vandrel
