#pragma once

// The windows of the desktop. Most code uses the toolkit's `graphWinDef`, which stands on these.

#include "gui/core/event.h"

#include <string_view>

namespace vandrel {

/// Where a window opens along one axis. A side of the other axis counts as centred.
enum class placement { right = 0, top = 1, left = 2, bottom = 3, centre = 4 };

/// Opens a window, makes it current and queues its first redraw. Its pixels run from 0 to width + 1 and
/// height + 1, and it never gets smaller. It opens wholly on the screen, moved back from where it was asked
/// to open if need be; one larger than the screen opens at the top left. Ids are not used again.
windowId openWindow(placement hMode, placement vMode, std::string_view title, int width, int height,
                    const windowFuncsDef& functions);

/// Queues the window's close function and a redraw of every other window.
void closeWindow(windowId id);

/// Selects the window that drawing goes to. With an id that is not open, drawing is discarded.
void setDrawWindow(windowId id);

void setWindowSizes(windowId id, int width, int height);

/// Brings the window to the front and gives it the keyboard.
void raiseWindow(windowId id);

[[nodiscard]] int screenWidth();
[[nodiscard]] int screenHeight();

/// Queues a call of the window's redraw function.
void postRedraw(windowId id);

} // namespace vandrel
