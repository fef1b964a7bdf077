#pragma once

// A plain window that shows one canvas after another and takes no input. There is at most one.

#include "base/image/canvas.h"
#include "gui/core/window.h"

namespace vandrel {

void openBlitWindow(placement hMode, placement vMode, std::string_view title, int width, int height);
void blitCanvas(const canvasDef& canvas);
void closeBlitWindow();

} // namespace vandrel
