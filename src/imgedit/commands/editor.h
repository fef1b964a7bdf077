#pragma once

#include "gui/widgets/input.h"
#include "imgedit/widgets/draw_raster.h"

namespace vandrel {

/// The side of a new picture.
constexpr int defaultPictureSide = 100;

/// What the menu commands work on.
struct imgeditDef {
    drawRasterDef widget;
    inputObjDef sizeField;
    inputObjDef zoomField;
    std::string fileName; ///< Absolute; empty when the picture comes from no file.

    [[nodiscard]] rasterDef& picture() const { return *widget.raster; }
};

/// One item of a menu: inert without a function, a separator without a label.
struct editorCommandDef {
    const char* label = "";
    void (*run)(imgeditDef&) = nullptr;
};

using editorCommands = std::span<const editorCommandDef>;

/// "3 x 4", as the fields show sizes and positions; without the blanks where they would push digits out.
[[nodiscard]] std::string pairText(int first, int second);

void showPictureSize(imgeditDef& editor);

/// Replaces the picture under the same file name. Null leaves it as it is.
void showRaster(imgeditDef& editor, rasterPtr raster);

/// The same for a picture that has nothing to do with the file: the name is dropped.
void changeRaster(imgeditDef& editor, rasterPtr raster);

} // namespace vandrel
