#pragma once

namespace vandrel {

/// A sunken frame from (x, y) to (x + width, y + height). Leaves the colour white.
void drawDownBox(int x, int y, int width, int height);

/// A raised frame. Leaves the colour black.
void drawUpBox(int x, int y, int width, int height);

} // namespace vandrel
