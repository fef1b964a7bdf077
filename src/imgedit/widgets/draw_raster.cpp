/*
 * Shows a raster zoomed and scrolled, and paints on it with the mouse. viewOf derives the layout
 * afresh from box, raster, zoom and scroll for each draw and event, so no stored layout can go
 * stale. drawRasterEvent sends an event to a scroll bar or to the view, where the current tool
 * handles it. The converted image is kept between draws and must be freed when raster, zoom or
 * scroll changes. The rubber band is inverted onto the screen, so the same call draws and erases
 * it.
 */
#include "imgedit/widgets/draw_raster.h"

#include "base/draw/raster_draw.h"
#include "base/effects/rescale.h"
#include "base/image/raster_ops.h"
#include "gui/widgets/paint.h"
#include "gui/widgets/scroll_bar.h"

namespace vandrel {
namespace {

constexpr int barMargin = 3;
constexpr int barRoom = scrollBarThickness + 2 * barMargin;

/// What the widget shows at present: whole raster pixels only.
struct viewDef {
    bool horizontalBar = false;
    bool verticalBar = false;
    pointDef corner; ///< In the window.
    int zoom = 1;
    sizeDef shown; ///< In raster pixels.
    pointDef first;

    [[nodiscard]] int right() const { return corner.x + shown.width * zoom - 1; }
    [[nodiscard]] int bottom() const { return corner.y + shown.height * zoom - 1; }

    [[nodiscard]] bool contains(int x, int y) const {
        return x >= corner.x && x <= right() && y >= corner.y && y <= bottom();
    }

    // Clamps first, so a drag that has left the view still yields a pixel at its edge. With
    // corner.x = 90, zoom 4 and first.x = 20, x = 101 gives 20 + 11 / 4 = 22.
    [[nodiscard]] pointDef nearestPixel(int x, int y) const {
        return {first.x + (insideDomain(x, corner.x, right()) - corner.x) / zoom,
                first.y + (insideDomain(y, corner.y, bottom()) - corner.y) / zoom};
    }

    /// The top left corner of a raster pixel's cell.
    [[nodiscard]] pointDef cellOf(pointDef pixel) const {
        return {corner.x + (pixel.x - first.x) * zoom, corner.y + (pixel.y - first.y) * zoom};
    }
};

viewDef viewOf(const drawRasterDef& widget) {
    const graphObjDef& box = widget.head;
    const rasterDef& raster = *widget.raster;
    const int spareX = box.width - raster.width * widget.zoom;
    const int spareY = box.height - raster.height * widget.zoom;
    // One bar can take the room that the picture needs along the other axis.
    viewDef view{.horizontalBar = spareX <= 0 || (spareY <= 0 && spareX < barRoom),
                 .verticalBar = spareY <= 0 || (spareX <= 0 && spareY < barRoom),
                 .corner = {box.x, box.y},
                 .zoom = widget.zoom};
    // Whole division leaves out a part cell at the edge: without a horizontal bar, a height of 450
    // at zoom 6 shows 75 rows. Of 100 rows 25 then stay hidden, and a scroll of half the range
    // starts at row 25 / 2 = 12.
    view.shown = {std::min(raster.width, (box.width - (view.verticalBar ? barRoom : 0)) / view.zoom),
                  std::min(raster.height, (box.height - (view.horizontalBar ? barRoom : 0)) / view.zoom)};
    view.first = {(raster.width - view.shown.width) * widget.scroll.x / scrollRange,
                  (raster.height - view.shown.height) * widget.scroll.y / scrollRange};
    return view;
}

// Built anew on each call from the widget's scroll. The width stops short of the corner where the
// strip of the vertical bar crosses.
scrollObjDef horizontalBarOf(const drawRasterDef& widget) {
    const graphObjDef& box = widget.head;
    return {.head = {.y = box.y + box.height - barRoom + barMargin,
                     .x = box.x + barMargin,
                     .width = box.width - barRoom,
                     .height = scrollBarThickness,
                     .window = box.window},
            .direction = orientation::horizontal,
            .position = widget.scroll.x};
}

scrollObjDef verticalBarOf(const drawRasterDef& widget) {
    scrollObjDef bar = innerScrollBar(widget.head, widget.scroll.y);
    bar.head.height = widget.head.height - barRoom;
    return bar;
}

drawRasterPart partAt(const drawRasterDef& widget, int x, int y) {
    const viewDef view = viewOf(widget);
    const auto hits = [&](const scrollObjDef& bar) { return inset(bar.head, -1).contains(x, y); };
    if (view.horizontalBar && hits(horizontalBarOf(widget))) {
        return drawRasterPart::horizontalBar;
    }
    if (view.verticalBar && hits(verticalBarOf(widget))) {
        return drawRasterPart::verticalBar;
    }
    return view.contains(x, y) ? drawRasterPart::view : drawRasterPart::none;
}

/// Blackens the top row and the left column of every cell.
void addGrid(rasterDef& raster, int cellSize) {
    for (int y = 0; y < raster.height; ++y) {
        const int step = y % cellSize == 0 ? 1 : cellSize;
        for (int x = 0; x < raster.width; x += step) {
            raster.at(x, y) = 0;
        }
    }
}

screenImage visibleImage(const rasterDef& raster, const viewDef& view) {
    if (view.zoom <= 1) {
        return rasterToImage(raster, {view.first.x, view.first.y, view.first.x + view.shown.width - 1,
                                      view.first.y + view.shown.height - 1});
    }
    // Cut before magnifying, so the enlarged copy does not outgrow the box. The grid goes into
    // that copy and not into the picture.
    rasterPtr part = subRaster(raster, view.first.x, view.first.y, view.shown.width, view.shown.height);
    part = magnifyRaster(*part, view.zoom);
    addGrid(*part, view.zoom);
    return rasterToImage(*part);
}

/// Draws the band, or erases it. That of the paste tool is the clipboard's frame.
void toggleBand(const drawRasterDef& widget, const viewDef& view) {
    if (!widget.band) {
        return;
    }
    const pointDef current = widget.band->current;
    // The paste frame hangs from the pointer by a corner and ignores where the drag began;
    // dragBand has made sure of a clipboard. For the other tools the pressed end goes first,
    // because xorBand centres an ellipse on it.
    const pointDef other = widget.tool == paintTool::paste ? pointDef{current.x + widget.clipboard->width,
                                                                      current.y + widget.clipboard->height}
                                                           : widget.band->pressed;
    const clipScope clip(view.corner.x, view.corner.y, view.right(), view.bottom());
    xorBand(widget.tool, view.cellOf(other), view.cellOf(current));
}

void setBand(drawRasterDef& widget, const viewDef& view, std::optional<bandDef> band) {
    // Inverting again erases the old band, but only with the view, tool and clipboard it was drawn
    // with.
    toggleBand(widget, view);
    widget.band = band;
    toggleBand(widget, view);
}

void finishBand(drawRasterDef& widget, pointDef from, pointDef to) {
    if (widget.tool == paintTool::select) {
        // Equal columns or rows would select no pixels, so the clipboard then keeps its content.
        // Selecting leaves the raster as it was and needs no redraw.
        if (from.x != to.x && from.y != to.y) {
            widget.clipboard = selectedBlock(*widget.raster, from, to);
        }
        return;
    }
    if (widget.tool == paintTool::paste) {
        addRaster(*widget.raster, *widget.clipboard, to.x, to.y);
    } else {
        paintShape(*widget.raster, widget.tool, from, to, widget.color);
    }
    drawRasterRefresh(widget);
}

void dragBand(drawRasterDef& widget, const viewDef& view, eventType type, pointDef pixel) {
    // A paste without a clipboard starts no band, and the later move and release do nothing
    // without one.
    if (type == eventType::press && (widget.tool != paintTool::paste || widget.clipboard)) {
        setBand(widget, view, bandDef{pixel, pixel});
    } else if (type == eventType::move && widget.band) {
        setBand(widget, view, bandDef{widget.band->pressed, pixel});
    } else if (type == eventType::release && widget.band) {
        // Saved first, as the next step empties the band.
        const pointDef pressed = widget.band->pressed;
        setBand(widget, view, std::nullopt);
        finishBand(widget, pressed, pixel);
    }
}

/// Paints the one cell on the screen, inside its grid lines, and leaves the image to the next redraw.
void plot(drawRasterDef& widget, const viewDef& view, pointDef pixel) {
    plotRaster(*widget.raster, pixel.x, pixel.y, widget.color);
    // The kept image no longer matches the raster; once freed, it is built again by the next draw.
    freeImage(widget.image);
    const pointDef cell = view.cellOf(pixel);
    // At zoom 4 the rectangle covers 3 x 3 screen pixels and spares the grid; at zoom 1 it is the
    // pixel itself.
    const int gridLine = view.zoom > 1 ? 1 : 0;
    setColor(rgbToColor(widget.color));
    putRectangle(cell.x + gridLine, cell.y + gridLine, cell.x + view.zoom - 1, cell.y + view.zoom - 1);
}

void viewEvent(drawRasterDef& widget, const eventDef& event) {
    const viewDef view = viewOf(widget);
    const pointDef pixel = view.nearestPixel(event.x, event.y);
    // A running band goes on outside the view with clamped pixels. Without one, as while plotting,
    // such events are dropped.
    if (!widget.band && !view.contains(event.x, event.y)) {
        return;
    }
    if (widget.tool == paintTool::plot) {
        if (event.type != eventType::key) {
            plot(widget, view, pixel);
        }
    } else if (widget.tool != paintTool::floodFill) {
        dragBand(widget, view, event.type, pixel);
    } else if (event.type == eventType::press) {
        fillRaster(*widget.raster, pixel.x, pixel.y, widget.color);
        drawRasterRefresh(widget);
    }
    widget.positionFunc(pixel);
}

// bar is a copy, so its new position is written back through `position`, which refers to the
// widget's scroll. Only a real change redraws.
void barEvent(drawRasterDef& widget, scrollObjDef bar, int& position, const eventDef& event) {
    objEvent(bar, event);
    if (std::exchange(position, bar.position) != bar.position) {
        drawRasterRefresh(widget);
    }
}

} // namespace

void drawRasterChange(drawRasterDef& widget, rasterPtr raster) {
    widget.raster = std::move(raster);
    drawRasterRefresh(widget);
}

void drawRasterRefresh(drawRasterDef& widget) {
    freeImage(widget.image);
    objDraw(widget);
}

void drawRasterSetZoom(drawRasterDef& widget, int zoom) {
    if (std::exchange(widget.zoom, zoom) != zoom) {
        widget.scroll = {};
        drawRasterRefresh(widget);
    }
}

void drawRasterSwap(drawRasterDef& widget) {
    if (widget.clipboard) {
        std::swap(widget.raster, widget.clipboard);
        widget.scroll = {};
        drawRasterRefresh(widget);
    }
}

void drawRasterDraw(drawRasterDef& widget) {
    const viewDef view = viewOf(widget);
    fillBox(widget.head, faceColor);
    if (scrollObjDef bar = horizontalBarOf(widget); view.horizontalBar) {
        objDraw(bar);
    }
    if (scrollObjDef bar = verticalBarOf(widget); view.verticalBar) {
        objDraw(bar);
    }
    if (!widget.image) {
        widget.image = visibleImage(*widget.raster, view);
    }
    putImage(widget.image, view.corner.x, view.corner.y);
    // The background and the image have covered the band. It must be back on the screen here, or
    // the next setBand would draw the old band where it means to erase it.
    toggleBand(widget, view);
}

loopAction drawRasterEvent(drawRasterDef& widget, const eventDef& event) {
    drawRasterPart part = partAt(widget, event.x, event.y);
    // A press fixes the part for the whole drag, so a bar keeps following when the pointer slides
    // into the view. A move with no press before it finds `none` and does nothing, while a key
    // goes to the part under the pointer.
    if (event.type == eventType::press) {
        widget.dragged = part;
    } else if (event.type == eventType::move) {
        part = widget.dragged;
    } else if (event.type == eventType::release) {
        part = std::exchange(widget.dragged, drawRasterPart::none);
    }
    if (part == drawRasterPart::horizontalBar) {
        barEvent(widget, horizontalBarOf(widget), widget.scroll.x, event);
    } else if (part == drawRasterPart::verticalBar) {
        barEvent(widget, verticalBarOf(widget), widget.scroll.y, event);
    } else if (part == drawRasterPart::view) {
        viewEvent(widget, event);
    }
    return loopAction::proceed;
}

} // namespace vandrel
