/*
 * Shows canvases in a single window whose id is kept here between calls: opening closes the
 * previous window first, and drawing selects the window before putting the image.
 */
#include "gui/graphics/blit_window.h"

#include "gui/graphics/screen_image.h"

namespace vandrel {
namespace {

windowId blitWindow = noWindow;

} // namespace

void openBlitWindow(placement hMode, placement vMode, std::string_view title, int width, int height) {
    closeBlitWindow();
    blitWindow = openWindow(hMode, vMode, title, width, height, {});
}

void blitCanvas(const canvasDef& canvas) {
    setDrawWindow(blitWindow);
    putImage(canvasToImage(canvas), 1, 1);
}

void closeBlitWindow() {
    // Resets the id as it closes, so the old id is never closed twice.
    closeWindow(std::exchange(blitWindow, noWindow));
}

} // namespace vandrel
