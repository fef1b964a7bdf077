/*
 * Puts new pictures into the editor and keeps the size field in step. The commands hand their
 * results to `showRaster` or `changeRaster`, which differ in whether the file name survives.
 */
#include "imgedit/commands/editor.h"

#include <fmt/format.h>

namespace vandrel {

std::string pairText(int first, int second) {
    constexpr std::size_t fieldCharacters = 10;
    const std::string spaced = fmt::format("{} x {}", first, second);
    // "1234 x 567" just fits with its 10 characters, while "1024 x 1024" has 11 and becomes
    // "1024x1024".
    return spaced.size() <= fieldCharacters ? spaced : fmt::format("{}x{}", first, second);
}

void showPictureSize(imgeditDef& editor) {
    editor.sizeField.setText(pairText(editor.picture().width, editor.picture().height));
}

void showRaster(imgeditDef& editor, rasterPtr raster) {
    if (raster) {
        drawRasterChange(editor.widget, std::move(raster));
        showPictureSize(editor);
    }
}

void changeRaster(imgeditDef& editor, rasterPtr raster) {
    if (raster) {
        // The name is dropped only once there is a picture, so a null result leaves both.
        editor.fileName.clear();
        showRaster(editor, std::move(raster));
    }
}

} // namespace vandrel
