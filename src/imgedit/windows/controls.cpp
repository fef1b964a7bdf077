#include "imgedit/windows/controls.h"

#include "gui/dialogs/palette_editor.h"

namespace vandrel {
namespace {

void paintPreview(imageObjDef& preview, const paletteObjDef& ramp) {
    const colorTableDef palette = paletteObjToPalette(ramp);
    preview.raster = swatchIcon(preview.head.width, preview.head.height, 0);
    for (int y = 0; y < preview.raster.height; ++y) {
        std::ranges::copy(palette, preview.raster.row(y).begin());
    }
}

} // namespace

inputObjDef fieldUnder(std::string label, int x, int y, int gap, int width, std::string_view text) {
    return labelledInput(std::move(label), x, y, inputLine(x, y + gap, width, text));
}

inputObjDef displayOnly(inputObjDef line) {
    line.active = false;
    return line;
}

rampChooserDef::rampChooserDef(pointDef previewCorner, pointDef buttonCorner)
    : preview{.head = {.y = previewCorner.y, .x = previewCorner.x, .width = 256, .height = 30}},
      edit{.head = buttonPlace(buttonCorner.x, buttonCorner.y), .label = "Edit"} {
    paintPreview(preview, ramp);
    edit.callback = [this] {
        paletteEdit(ramp);
        paintPreview(preview, ramp);
        objDraw(preview);
    };
}

} // namespace vandrel
