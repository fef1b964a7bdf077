#pragma once

#include "base/draw/polygon.h"
#include "gui/graphics/screen_image.h"
#include "gui/toolkit/graph_obj.h"
#include "modeler/materials/texel_outline.h"

namespace vandrel {

/// `free` drags single corners. In the others the centre mark moves the outline, and the handle mark turns or
/// scales it.
enum class texelMode { free = 0, rotate = 1, scale = 2 };

struct texelDragDef {
    enum { corner, centerMark, handleMark } part = corner;
    int cornerIndex = 0;
    std::vector<point2dDef> shown; ///< The outline as the drag of a mark last drew it.
};

/// A GUI object that shows a texture, as large as fits, and lets the user place an outline on it.
struct texelCanvasDef {
    graphObjDef head;
    texelOutlineDef outline;
    texelMode mode = texelMode::rotate;
    std::function<void()> changed; ///< Called when the points may have changed.

    rasterPtr raster; ///< Set through `setTexture`.
    screenImage image;
    std::optional<texelDragDef> drag;

    /// Leaves the points where they are.
    void setTexture(rasterPtr texture);

    /// Screen pixels for each texel.
    [[nodiscard]] float zoom() const;
    [[nodiscard]] pointDef toScreen(point2dDef texel) const;
    [[nodiscard]] point2dDef toTexel(pointDef screen) const;
};

void materialTextureCanvasDraw(texelCanvasDef& canvas);
loopAction materialTextureCanvasEvent(texelCanvasDef& canvas, const eventDef& event);

template <>
inline constexpr objectKindDef<texelCanvasDef> objectKind<texelCanvasDef> = {materialTextureCanvasDraw,
                                                                             materialTextureCanvasEvent};

} // namespace vandrel
