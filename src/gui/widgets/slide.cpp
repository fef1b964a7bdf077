/*
 * Draws a progress bar as two coloured rectangles in a black border, split at the value, with the
 * percentage centred over them.
 */
#include "gui/widgets/slide.h"

#include "base/core/numbers.h"
#include "gui/widgets/paint.h"

#include <fmt/format.h>

namespace vandrel {

void slideDraw(slideDef& slide) {
    const graphObjDef& box = slide.head;
    // At a width of 102 and a value of 250, 100 * 250 / 1000 fills 25 columns.
    const int reached = (box.width - 2) * insideDomain(slide.value, 0, 1000) / 1000;
    const int bottom = box.y + box.height - 2;
    fillBox(box, colors::black);
    setColor(slide.emptyColor);
    putRectangle(box.x + reached + 1, box.y + 1, box.x + box.width - 2, bottom);
    setColor(slide.fillColor);
    putRectangle(box.x + 1, box.y + 1, box.x + reached, bottom);

    const std::string figure = fmt::format("{} %", slide.value / 10);
    setColor(colors::white);
    putString(figure, box.x + (box.width - textWidth(figure)) / 2, middleBaseline(box));
}

} // namespace vandrel
