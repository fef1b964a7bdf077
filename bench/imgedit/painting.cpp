#include "bench/support/figures.h"
#include "imgedit/widgets/draw_raster.h"
#include "support/gui/gui_driver.h"

namespace vandrel {
namespace {

double secondsOfStrokes(int side) {
    drawRasterDef widget{.head = {.width = 680, .height = 450}, .raster = newRaster(side, side)};
    const auto paint = [&] {
        for (int stroke = 0; stroke < 100; ++stroke) {
            widget.tool = stroke % 2 == 0 ? paintTool::plot : paintTool::line;
            objEvent(widget, {.type = eventType::press, .x = 10, .y = 10 + stroke});
            objEvent(widget, {.type = eventType::move, .x = 300, .y = 200});
            objEvent(widget, {.type = eventType::release, .x = 600, .y = 400 - stroke});
        }
    };
    double seconds = 0;
    guiDriver gui;
    gui.run([&] {
        graphWinDef window;
        addObject(window, widget);
        addWindow(window, placement::centre, placement::centre, "Painting", 700, 470);
        seconds = bestSeconds(paint);
        freeImage(widget.image);
    });
    return seconds;
}

// A side paints for a few hundredths of a second, and the machine is slow for a second at times: the two
// sides take turns, so that such a second falls on both alike.
constexpr int paintingRounds = 9;

const figureTable figures = {
    {"painting on 4096 x 4096 / on 700 x 700", 1.5,
     [] {
         return bestRatio([] { return secondsOfStrokes(4096); }, [] { return secondsOfStrokes(700); },
                          paintingRounds);
     }},
};

} // namespace
} // namespace vandrel
