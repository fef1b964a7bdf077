#pragma once

#include "base/image/canvas.h"

namespace vandrel {

/// The same pixels, without the transparent flag.
[[nodiscard]] canvasPtr dupCanvas(const canvasDef& canvas);

/// Nearest-neighbour sampling. Null when the size is refused.
[[nodiscard]] canvasPtr scaleCanvas(const canvasDef& canvas, int width, int height);

/// Fills `target` with the part of `source` that starts at (x, y), as far as there is one.
void subCanvas(const canvasDef& source, canvasDef& target, int x, int y);

/// Paste `source` at (x, y): all of it, only its pixels with a colour, or as its transparent flag says.
void quickAddCanvas(canvasDef& target, const canvasDef& source, int x, int y);
void transpAddCanvas(canvasDef& target, const canvasDef& source, int x, int y);
void addCanvas(canvasDef& target, const canvasDef& source, int x, int y);

} // namespace vandrel
