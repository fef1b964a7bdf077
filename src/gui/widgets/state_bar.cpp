/*
 * Draws status lines, either plain with an icon and text or with a progress box at the right. The
 * extended bar splits its inner area into a field and the box on each draw, then fills them with
 * progress or with the message. Nothing is kept between draws, so owners change the members and
 * ask for a redraw.
 */
#include "gui/widgets/state_bar.h"

#include "base/core/numbers.h"
#include "gui/widgets/paint.h"

#include <fmt/format.h>

namespace vandrel {

namespace {

constexpr int progressBoxWidth = 100;

void drawMessage(const graphObjDef& bar, const rasterDef& icon, std::string_view text) {
    const int left = bar.x + 6;
    drawRaster(icon, left, bar.y + (bar.height - icon.height) / 2 + 1);
    // Without an icon the text takes the icon's place at the left margin.
    putBlackText(text, icon.empty() ? left : left + icon.width + 6, middleBaseline(bar));
}

void drawProgress(const exStateBarObjDef& bar, const graphObjDef& box) {
    const int baseline = middleBaseline(bar.head);
    putBlackText(bar.progressLabel, box.x - textWidth(bar.progressLabel) - 6, baseline);

    // The total must be positive, for the clamp as for the division, and `exStateBarDraw` checks
    // that. 3 done of 8 gives 300 / 8 = 37, and a count beyond the total stays at 100.
    const auto percent = static_cast<int>(std::clamp<std::int64_t>(bar.done, 0, bar.total) * 100 / bar.total);
    graphObjDef reached = inset(box, 1);
    reached.width = reached.width * percent / 100;
    fillBox(reached, bar.barColor);
    const std::string figure = fmt::format("{}%", percent);
    putBlackText(figure, box.x + (box.width - textWidth(figure)) / 2, baseline);
}

} // namespace

void stateBarDraw(stateBarObjDef& bar) {
    fillBox(bar.head, faceColor);
    raisedFrame(bar.head);
    sunkenFrame(inset(bar.head, 3));
    drawMessage(bar.head, bar.icon, bar.text);
}

void exStateBarDraw(exStateBarObjDef& bar) {
    graphObjDef field = inset(bar.head, 3);
    graphObjDef progressBox = field;
    field.width -= progressBoxWidth + 3;
    // The right edge comes from the full width, so this must run before the width is cut to that
    // of the box.
    progressBox.x += progressBox.width - progressBoxWidth;
    progressBox.width = progressBoxWidth;

    fillBox(bar.head, faceColor);
    raisedFrame(bar.head);
    sunkenFrame(field);
    sunkenFrame(progressBox);
    if (bar.total > 0) {
        drawProgress(bar, progressBox);
    } else {
        drawMessage(bar.head, bar.icon, bar.text);
    }
}

void exStateBarUpdate(exStateBarObjDef& bar) {
    objDraw(bar);
}

} // namespace vandrel
