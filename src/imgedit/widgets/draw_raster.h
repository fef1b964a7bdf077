#pragma once

#include "gui/graphics/screen_image.h"
#include "gui/toolkit/graph_obj.h"
#include "imgedit/widgets/paint_tools.h"

namespace vandrel {

enum class drawRasterPart { none, view, horizontalBar, verticalBar };

/// A drag with a rubber band, in raster pixels.
struct bandDef {
    pointDef pressed;
    pointDef current;
};

/// The painting surface: one raster, zoomed and scrolled. Only its visible part is ever converted for the
/// screen, so the picture's size does not slow painting down.
struct drawRasterDef {
    graphObjDef head;
    rasterPtr raster; ///< Never null or empty.
    int zoom = 1;
    pointDef scroll; ///< In thousandths.
    paintTool tool = paintTool::select;
    rgbValue color = 0xFFFFFF;
    rasterPtr clipboard;                 ///< The last selection, or null.
    callbackFunc<pointDef> positionFunc; ///< Told the raster pixel of each event in the view.

    screenImage image;                             ///< The visible part; empty when it must be built anew.
    drawRasterPart dragged = drawRasterPart::none; ///< A drag belongs to the part where it began.
    std::optional<bandDef> band;
};

/// Shows `raster` in place of the present one, at the same scroll positions.
void drawRasterChange(drawRasterDef& widget, rasterPtr raster);

/// Shows what the owner has changed in the raster.
void drawRasterRefresh(drawRasterDef& widget);

/// A new factor scrolls back to the top left corner.
void drawRasterSetZoom(drawRasterDef& widget, int zoom);

/// Exchanges the raster with the clipboard, when there is one.
void drawRasterSwap(drawRasterDef& widget);

void drawRasterDraw(drawRasterDef& widget);
loopAction drawRasterEvent(drawRasterDef& widget, const eventDef& event);

template <>
inline constexpr objectKindDef<drawRasterDef> objectKind<drawRasterDef> = {drawRasterDraw, drawRasterEvent};

} // namespace vandrel
