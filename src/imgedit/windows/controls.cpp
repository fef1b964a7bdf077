/*
 * Builds the input lines, colour strips and ramp chooser that the editor's dialogs share.
 */
#include "imgedit/windows/controls.h"

#include "gui/dialogs/palette_editor.h"

namespace vandrel {
inputObjDef fieldUnder(std::string label, int x, int y, int gap, int width, std::string_view text) {
    return labelledInput(std::move(label), x, y, inputLine(x, y + gap, width, text));
}

inputObjDef displayOnly(inputObjDef line) {
    line.active = false;
    return line;
}

rasterDef colorStrip(const colorTableDef& table, int height) {
    rasterDef strip = std::move(*newRaster(countOf(table), height));
    // Each row is the same copy of the table, so the pixel at x shows colour x.
    for (int y = 0; y < strip.height; ++y) {
        std::ranges::copy(table, strip.row(y).begin());
    }
    return strip;
}

rampChooserDef::rampChooserDef(pointDef previewCorner, pointDef buttonCorner)
    : preview{.head = {.y = previewCorner.y, .x = previewCorner.x, .width = 256, .height = 30}},
      edit{.head = buttonPlace(buttonCorner.x, buttonCorner.y), .label = "Edit"} {
    preview.raster = colorStrip(paletteObjToPalette(ramp), preview.head.height);
    // The callback holds this, so a chooser must stay where it was built; its copying is deleted
    // for that reason. The preview keeps pixels and not the ramp, so it is made again after each
    // edit.
    edit.callback = [this] {
        paletteEdit(ramp);
        preview.raster = colorStrip(paletteObjToPalette(ramp), preview.head.height);
        objDraw(preview);
    };
}

} // namespace vandrel
