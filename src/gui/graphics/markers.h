#pragma once

// Markers centred on a pixel of the current window; `r` is half their size.

namespace vandrel {

void putBox(int x, int y, int r);
void xorBox(int x, int y, int r);
void putStar(int x, int y, int r);
void xorStar(int x, int y, int r);

} // namespace vandrel
