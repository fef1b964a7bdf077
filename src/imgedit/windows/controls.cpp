#include "imgedit/windows/controls.h"

#include "base/core/limits.h"
#include "gui/dialogs/palette_editor.h"
#include "gui/dialogs/standard_dialogs.h"

namespace vandrel {
inputObjDef fieldUnder(std::string label, int x, int y, int gap, int width, std::string_view text) {
    return labelledInput(std::move(label), x, y, inputLine(x, y + gap, width, text));
}

bool pictureSizeAccepted(const std::string& title, std::int64_t width, std::int64_t height) {
    const std::string why = imageSizeRefusal(width, height);
    if (!why.empty()) {
        warnRefused(title, "No picture of this size is made.", why);
    }
    return why.empty();
}

inputObjDef displayOnly(inputObjDef line) {
    line.active = false;
    return line;
}

rasterDef colorStrip(const colorTableDef& table, int height) {
    rasterDef strip = std::move(*newRaster(countOf(table), height));
    for (int y = 0; y < strip.height; ++y) {
        std::ranges::copy(table, strip.row(y).begin());
    }
    return strip;
}

rampChooserDef::rampChooserDef(pointDef previewCorner, pointDef buttonCorner)
    : preview{.head = {.y = previewCorner.y, .x = previewCorner.x, .width = 256, .height = 30}},
      edit{.head = buttonPlace(buttonCorner.x, buttonCorner.y), .label = "Edit"} {
    preview.raster = colorStrip(paletteObjToPalette(ramp), preview.head.height);
    edit.callback = [this] {
        paletteEdit(ramp);
        preview.raster = colorStrip(paletteObjToPalette(ramp), preview.head.height);
        objDraw(preview);
    };
}

} // namespace vandrel
