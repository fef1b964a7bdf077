/*
 * Shows a texture scaled to fit its box, with an outline drawn over it, and turns presses, moves
 * and releases into changes of that outline. Lines and marks are drawn by inverting pixels, so
 * drawing the same shape again removes it. A drag step therefore draws the old shape once more
 * before it changes anything, and then draws the new one. A corner drag edits the points directly
 * and reports each move, whereas a mark drag keeps its result in `drag->shown` and writes the
 * points on release. The texture has to be set before the first draw or event, because the zoom is
 * taken from it.
 */
#include "modeler/materials/texel_canvas.h"

#include "base/core/fixed.h"
#include "base/image/raster_ops.h"
#include "gui/graphics/markers.h"
#include "gui/toolkit/frames.h"

#include <cmath>

namespace vandrel {

namespace {

constexpr int margin = 3;
constexpr int markRadius = 2;

// Texels of a projection can lie far outside their texture.
clipScope clipToInside(const graphObjDef& head) {
    return {head.x + 1, head.y + 1, head.x + head.width - 1, head.y + head.height - 1};
}

void xorMark(const texelCanvasDef& canvas, point2dDef texel) {
    const pointDef at = canvas.toScreen(texel);
    xorBox(at.x, at.y, markRadius);
}

void xorEdge(const texelCanvasDef& canvas, point2dDef from, point2dDef to) {
    const pointDef start = canvas.toScreen(from);
    const pointDef end = canvas.toScreen(to);
    xorLine(start.x, start.y, end.x, end.y);
}

// Starting from the last point closes the outline. There must be at least one point, since
// `back()` is undefined on an empty vector.
void xorOutline(const texelCanvasDef& canvas, const std::vector<point2dDef>& points) {
    point2dDef previous = points.back();
    for (const point2dDef point : points) {
        xorEdge(canvas, previous, point);
        xorMark(canvas, point);
        previous = point;
    }
}

// Inverts just what moves with one corner: its two edges and its own mark. Adding `count` before
// the subtraction keeps the remainder from going negative: of 4 points, corner 0 has the
// neighbours (0 + 3) % 4 = 3 and 1.
void xorCorner(const texelCanvasDef& canvas, int corner) {
    const std::vector<point2dDef>& points = canvas.outline.points;
    const int count = countOf(points);
    xorEdge(canvas, points[(corner + count - 1) % count], points[corner]);
    xorEdge(canvas, points[corner], points[(corner + 1) % count]);
    xorMark(canvas, points[corner]);
}

void updateImage(texelCanvasDef& canvas) {
    const auto zoomed = [&](int texels) {
        // At least one pixel, as the short side of a very long, thin texture could come out as 0.
        return std::max(toInt(static_cast<float>(texels) * canvas.zoom()), 1);
    };
    const sizeDef size = {zoomed(canvas.raster->width), zoomed(canvas.raster->height)};
    // Scaling is skipped while the size fits, so a redraw without a resize reuses the image. A new
    // texture of equal size is still picked up, because `setTexture` frees the image.
    if (canvas.image && imageSize(canvas.image) == size) {
        return;
    }
    if (const rasterPtr scaled = scaleRaster(*canvas.raster, size.width, size.height)) {
        canvas.image = rasterToImage(*scaled);
    }
}

void paint(texelCanvasDef& canvas) {
    const graphObjDef& head = canvas.head;
    setColor(colors::lightGrey);
    putRectangle(head.x, head.y, head.x + head.width, head.y + head.height);
    drawDownBox(head.x, head.y, head.width, head.height);

    // Set only after the frame is drawn, because it would cut off the frame's outermost pixels.
    const clipScope clip = clipToInside(head);
    updateImage(canvas);
    putImage(canvas.image, head.x + margin, head.y + margin);
    xorOutline(canvas, canvas.outline.points);
    if (canvas.mode == texelMode::free) {
        return;
    }
    xorMark(canvas, canvas.outline.center);
    // On a corner, as in every upright rectangle, a second inversion would hide both marks.
    const auto onScreen = [&](point2dDef texel) { return canvas.toScreen(texel); };
    // Compared in pixels rather than texels, because two different texels can fall on the same
    // pixel and their marks would then cancel out.
    if (std::ranges::count(canvas.outline.points, onScreen(canvas.outline.handle), onScreen) == 0) {
        xorMark(canvas, canvas.outline.handle);
    }
}

// The comparisons are strict, so with a radius of 2 the pointer may be off by at most 1 pixel each
// way, a square of 3 x 3 pixels.
bool hits(const texelCanvasDef& canvas, pointDef pointer, point2dDef texel) {
    const pointDef at = canvas.toScreen(texel);
    return at.x > pointer.x - markRadius && at.x < pointer.x + markRadius && at.y > pointer.y - markRadius &&
           at.y < pointer.y + markRadius;
}

// Where marks overlap, the first match wins: the lowest corner index, or the centre before the
// handle. A mark drag starts with the current points as `shown`, since that is the outline the
// first move has to erase.
std::optional<texelDragDef> dragAt(const texelCanvasDef& canvas, pointDef pointer) {
    const texelOutlineDef& outline = canvas.outline;
    if (canvas.mode == texelMode::free) {
        for (int corner = 0; corner < countOf(outline.points); ++corner) {
            if (hits(canvas, pointer, outline.points[corner])) {
                return texelDragDef{.part = texelDragDef::corner, .cornerIndex = corner};
            }
        }
    } else if (hits(canvas, pointer, outline.center)) {
        return texelDragDef{.part = texelDragDef::centerMark, .shown = outline.points};
    } else if (hits(canvas, pointer, outline.handle)) {
        return texelDragDef{.part = texelDragDef::handleMark, .shown = outline.points};
    }
    return std::nullopt;
}

float lengthOf(point2dDef arm) {
    return std::hypot(arm.x, arm.y);
}

// The cross product gives the sign: from (1, 0) to (0, 1) it is 1, so the angle is positive, the
// direction in which `materialTextureRotate` turns for positive degrees. An arm of length 0 has no
// direction and counts as no turn.
int degreesBetween(point2dDef from, point2dDef to) {
    const float lengths = lengthOf(from) * lengthOf(to);
    if (lengths == 0) {
        return 0;
    }
    const int degrees = toInt(floatArcCos((from.x * to.x + from.y * to.y) / lengths) + 0.5F);
    return from.x * to.y - from.y * to.x < 0 ? -degrees : degrees;
}

// The outline when the dragged mark is at `pointer`.
std::vector<point2dDef> draggedOutline(const texelCanvasDef& canvas, pointDef pointer) {
    const texelOutlineDef& outline = canvas.outline;
    const point2dDef target = canvas.toTexel(pointer);
    // The pointer is known only in whole pixels, so the mark is passed through the same rounding
    // before the two are compared. Otherwise a click on the mark's own pixel could already shift
    // the outline by a fraction of a texel.
    const auto asShown = [&](point2dDef mark) { return canvas.toTexel(canvas.toScreen(mark)); };
    if (canvas.drag->part == texelDragDef::centerMark) {
        return materialTextureTranslate(outline, target - asShown(outline.center));
    }
    if (canvas.mode == texelMode::rotate) {
        return materialTextureRotate(
            outline, degreesBetween(asShown(outline.handle) - outline.center, target - outline.center));
    }
    // The factor is the pointer's distance from the centre over the handle's: with the handle 10
    // texels away and the pointer 20, the outline doubles. A handle on the centre gives no
    // measure, so the size stays.
    const float reach = lengthOf(outline.handle - outline.center);
    return materialTextureScale(outline, reach > 0 ? lengthOf(target - outline.center) / reach : 1);
}

void moveCorner(texelCanvasDef& canvas, pointDef pointer) {
    const clipScope clip = clipToInside(canvas.head);
    const int corner = canvas.drag->cornerIndex;
    // Erases the corner at its old place, so it must come before the point changes.
    xorCorner(canvas, corner);
    canvas.outline.points[corner] = canvas.outline.clamped(canvas.toTexel(pointer));
    xorCorner(canvas, corner);
}

void moveMark(texelCanvasDef& canvas, pointDef pointer) {
    const clipScope clip = clipToInside(canvas.head);
    xorOutline(canvas, canvas.drag->shown);
    // Worked out afresh from the points as they were at the press, which a mark drag leaves alone,
    // so rounding and shrinking do not build up from move to move.
    canvas.drag->shown = draggedOutline(canvas, pointer);
    xorOutline(canvas, canvas.drag->shown);
}

void endDrag(texelCanvasDef& canvas, pointDef pointer) {
    if (canvas.drag->part != texelDragDef::corner) {
        // Needs the drag's part, so the drag may be reset only afterwards. The marks are then
        // placed anew around the moved points.
        canvas.outline.points = draggedOutline(canvas, pointer);
        canvas.outline.resetMarks();
    }
    canvas.drag.reset();
    materialTextureCanvasDraw(canvas);
}

void reportChange(const texelCanvasDef& canvas) {
    if (canvas.changed) {
        canvas.changed();
    }
}

} // namespace

void texelCanvasDef::setTexture(rasterPtr texture) {
    raster = std::move(texture);
    outline.limit = {static_cast<float>(raster->width - 1), static_cast<float>(raster->height - 1)};
    // Makes the next paint scale the new raster, even when it comes out at the size of the old
    // image.
    freeImage(image);
}

float texelCanvasDef::zoom() const {
    const auto fit = [](int pixels, int texels) {
        return static_cast<float>(std::max(pixels - 2 * margin, 1)) / static_cast<float>(texels);
    };
    // The tighter side decides, so the whole texture is visible. A 64 x 32 texture in a box of 270
    // x 270 has 264 pixels each way: 264 / 64 = 4.125 against 264 / 32 = 8.25, so the zoom is
    // 4.125 and the image 264 x 132.
    return std::min(fit(head.width, raster->width), fit(head.height, raster->height));
}

pointDef texelCanvasDef::toScreen(point2dDef texel) const {
    const auto place = [&](float value, std::int64_t start) {
        // The 64-bit start makes the whole sum 64 bits wide, so a texel far outside the texture
        // cannot overflow it before it is saturated.
        return saturate(start + margin + toInt(zoom() * value));
    };
    return {place(texel.x, head.x), place(texel.y, head.y)};
}

// Undoes `toScreen` up to the rounding to pixels. A pointer beyond the image gives a texel outside
// the texture, so the result needs clamping or fitting before it is stored.
point2dDef texelCanvasDef::toTexel(pointDef screen) const {
    const auto place = [&](int value, int start) {
        return (static_cast<float>(value) - static_cast<float>(start + margin)) / zoom();
    };
    return {place(screen.x, head.x), place(screen.y, head.y)};
}

// A draw also reports a change, so an owner that has altered the outline only needs to redraw the
// canvas to have its `changed` callback run.
void materialTextureCanvasDraw(texelCanvasDef& canvas) {
    paint(canvas);
    reportChange(canvas);
}

loopAction materialTextureCanvasEvent(texelCanvasDef& canvas, const eventDef& event) {
    const pointDef pointer = {event.x, event.y};
    if (event.type == eventType::press) {
        // A press that hits no mark leaves the drag empty, and the moves and the release after it
        // are then ignored.
        canvas.drag = dragAt(canvas, pointer);
    } else if (event.type == eventType::release && canvas.drag) {
        endDrag(canvas, pointer);
    } else if (event.type == eventType::move && canvas.drag) {
        if (canvas.drag->part == texelDragDef::corner) {
            moveCorner(canvas, pointer);
            reportChange(canvas);
        } else {
            moveMark(canvas, pointer);
        }
    }
    return loopAction::proceed;
}

} // namespace vandrel
