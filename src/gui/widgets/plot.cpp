/*
 * Maps points from the plot's own ranges to pixels and joins them with straight lines over a black
 * background.
 */
#include "gui/widgets/plot.h"

#include "base/core/numbers.h"
#include "gui/widgets/paint.h"

namespace vandrel {

namespace {

// The 64-bit product cannot overflow. In a plot 200 wide for 0 to 1000, x = 250 lands 50 pixels
// in. The range must not be empty, which `plotDraw` checks.
int screenX(const plotDef& plot, std::int64_t x) {
    return saturate(plot.head.x + (x - plot.xMinimum) * plot.head.width / (plot.xMaximum - plot.xMinimum));
}

int screenY(const plotDef& plot, std::int64_t y) {
    const int bottom = plot.head.y + plot.head.height;
    // Subtracted from the bottom, because screen rows grow downward.
    return saturate(bottom - (y - plot.yMinimum) * plot.head.height / (plot.yMaximum - plot.yMinimum));
}

void drawAxes(const plotDef& plot) {
    const graphObjDef& box = plot.head;
    setColor(colors::red);
    if (plot.horizontalAxis) {
        putLine(box.x, screenY(plot, 0), box.x + box.width, screenY(plot, 0));
    }
    if (plot.verticalAxis) {
        putLine(screenX(plot, 0), box.y, screenX(plot, 0), box.y + box.height);
    }
}

void drawCurve(const plotDef& plot) {
    setColor(colors::blue);
    // Starts at the second value, so fewer than two draw nothing.
    for (std::int64_t index = 1; index < countOf(plot.values); ++index) {
        putLine(screenX(plot, plot.xStep * (index - 1)), screenY(plot, plot.values[index - 1]),
                screenX(plot, plot.xStep * index), screenY(plot, plot.values[index]));
    }
}

} // namespace

void plotDraw(plotDef& plot) {
    fillBox(plot.head, colors::black);
    if (plot.showCurve && plot.xMaximum != plot.xMinimum && plot.yMaximum != plot.yMinimum) {
        // Points beyond the ranges map outside the box.
        clipToBox(plot.head);
        drawAxes(plot);
        drawCurve(plot);
        endClip();
    }
}

} // namespace vandrel
