/*
 * Translates boxes given by corner and size into drawing calls that mostly take two opposite
 * corners. The steps that set a colour leave it set for whatever is drawn next.
 */
#include "gui/widgets/paint.h"

#include "gui/graphics/screen_image.h"
#include "gui/toolkit/frames.h"

namespace vandrel {

// A box at x 10, 100 wide, with a margin of 3 starts at 13 and is 94 wide.
graphObjDef inset(graphObjDef box, int margin) {
    box.x += margin;
    box.y += margin;
    box.width -= 2 * margin;
    box.height -= 2 * margin;
    return box;
}

void fillBox(const graphObjDef& box, colorIndex color) {
    setColor(color);
    putRectangle(box.x, box.y, box.x + box.width, box.y + box.height);
}

void outlineBox(const graphObjDef& box, colorIndex color) {
    const int right = box.x + box.width;
    const int bottom = box.y + box.height;
    setColor(color);
    putLine(box.x, box.y, right, box.y);
    putLine(right, box.y, right, bottom);
    putLine(right, bottom, box.x, bottom);
    putLine(box.x, bottom, box.x, box.y);
}

void clipToBox(const graphObjDef& box) {
    setClipRectangle(box.x, box.y, box.x + box.width, box.y + box.height);
}

// Resets the clip and does not bring back an earlier one, so clipped steps cannot be nested.
void endClip() {
    setClipRectangle(0, 0, 0, 0);
}

void raisedFrame(const graphObjDef& box) {
    drawUpBox(box.x, box.y, box.width, box.height);
}

void sunkenFrame(const graphObjDef& box) {
    drawDownBox(box.x, box.y, box.width, box.height);
}

void putBlackText(std::string_view text, int x, int baseline) {
    setColor(colors::black);
    putString(text, x, baseline);
}

void drawRaster(const rasterDef& raster, int x, int y) {
    if (!raster.empty()) {
        putImage(rasterToImage(raster), x, y);
    }
}

} // namespace vandrel
