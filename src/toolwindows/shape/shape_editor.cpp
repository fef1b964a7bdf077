/*
 * Draws a chain of cubic Bezier segments over an optional background and grid, and edits it with
 * the mouse. Events go to the scroll bars first, and what those do not take moves, adds or deletes
 * points according to the mode, after which the whole object is redrawn. Drawing, hit testing and
 * editing share one plane mapping built from the current view, so a click meets what is on the
 * screen. The point list must keep its layout of three points for each segment plus a final one.
 */
#include "toolwindows/shape/shape_editor.h"

#include "base/image/raster_ops.h"
#include "geometry/curves/float_spline.h"
#include "gui/widgets/paint.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {

namespace {

constexpr int pointsPerSegment = 3;

// Neighbouring segments share an anchor: segment 0 uses points 0 to 3 and segment 1 uses points 3
// to 6.
std::span<const point2dDef> controlsOf(const planeShapeDef& shape, int segment) {
    return std::span(shape.points).subspan(segment * pointsPerSegment, pointsPerSegment + 1);
}

polygon2dDef samplesOf(const planeShapeDef& shape, int segment) {
    const auto controls = controlsOf(shape, segment);
    return bezierSpline2d({controls[0], controls[1], controls[2], controls[3]}, shape.steps);
}

// Points are tried in list order, so where marks overlap the one with the lowest index wins.
std::optional<int> pointAt(const planeObj3dEditDef& editor, pointDef pixel) {
    const planeMappingDef mapping(editor.head, editor.view);
    for (int index = 0; index < countOf(editor.shape.points); ++index) {
        if (isOnMark(pixel, mapping.toScreen(editor.shape.points[index]))) {
            return index;
        }
    }
    return std::nullopt;
}

void drawBackground(planeObj3dEditDef& editor, const planeMappingDef& mapping) {
    const rasterDef& picture = editor.background;
    constexpr auto texelsPerUnit = static_cast<int>(texelsPerShapeUnit);
    // Scaling is done once and the image kept for later redraws, which is why a change of zoom or
    // background has to discard it.
    if (!editor.backgroundImage && !picture.empty()) {
        const auto zoomed = [&](int side) {
            return toInt(static_cast<float>(side) * editor.view.zoom) / texelsPerUnit;
        };
        const rasterPtr scaled = scaleRaster(picture, zoomed(picture.width), zoomed(picture.height));
        // A small zoom can cut a side to 0 pixels, so the result is tested before it is kept.
        if (scaled && !scaled->empty()) {
            editor.backgroundImage = rasterToImage(*scaled);
        }
    }
    // The picture is centred on the origin. A side of 101 texels spans 100 steps, so its half is
    // 50 texels, converted to units. The top left corner is at minus x and plus y because y points
    // up.
    const auto halfInUnits = [](int side) { return static_cast<float>(side - 1) / (2 * texelsPerShapeUnit); };
    const pointDef corner = mapping.toScreen({-halfInUnits(picture.width), halfInUnits(picture.height)});
    putImage(editor.backgroundImage, corner.x, corner.y);
}

void drawGrid(float grid, const planeMappingDef& mapping) {
    // The gap must be at least 1, as doubling 0 would loop forever. A grid of 1 at zoom 3 starts
    // at 3 pixels and goes through 6 to 12, the first value not below the minimum.
    std::int64_t gap = std::max(toInt(grid * mapping.view.zoom), 1);
    while (gap < minGridGap) {
        gap *= 2;
    }
    setColor(colors::grey);
    for (std::int64_t x = 0; x <= mapping.area.width; x += gap) {
        mapping.putColumn(saturate(mapping.area.x + x));
    }
    for (std::int64_t y = 0; y <= mapping.area.height; y += gap) {
        mapping.putRow(saturate(mapping.area.y + y));
    }
    setColor(colors::blue);
    mapping.putAxes();
}

void drawShape(const planeObj3dEditDef& editor, const planeMappingDef& mapping) {
    if (editor.showPoints) {
        setColor(colors::yellow);
        mapping.putMarks(editor.shape.points, markReach);
    }
    for (int segment = 0; segment < editor.shape.nbSegments(); ++segment) {
        if (editor.showPoints) {
            setColor(colors::red);
            // Of the four controls, 0 is joined to 1 and 2 to 3, which ties each handle to its own
            // anchor.
            mapping.putPolyline(controlsOf(editor.shape, segment).first(2));
            mapping.putPolyline(controlsOf(editor.shape, segment).last(2));
        }
        setColor(colors::cyan);
        mapping.putPolyline(samplesOf(editor.shape, segment).points);
    }
}

// Dragging either end sets both, which keeps the outline closed: with 4 points, moving index 3
// also moves index 0. Handles do not follow their anchor.
void movePoint(planeShapeDef& shape, int index, point2dDef target) {
    shape.points[index] = target;
    if (index == 0 || index == countOf(shape.points) - 1) {
        shape.points.front() = shape.points.back() = target;
    }
}

void editShape(planeObj3dEditDef& editor, const eventDef& event) {
    const pointDef pixel = {event.x, event.y};
    if (event.type == eventType::press && editor.mode == shapeEditMode::move) {
        editor.showPoints = true;
        // A press that hits no mark leaves the selection empty, and the moves that follow then
        // change nothing.
        editor.selection = pointAt(editor, pixel);
    } else if (event.type == eventType::move && editor.selection) {
        movePoint(editor.shape, *editor.selection, planeMappingDef(editor.head, editor.view).toPlane(pixel));
    } else if (event.type == eventType::release && editor.mode == shapeEditMode::addAnchor) {
        editPlaneObj3dAdd(editor, pixel);
    } else if (event.type == eventType::release && editor.mode == shapeEditMode::deleteAnchor) {
        editPlaneObj3dDel(editor, pixel);
    }
}

} // namespace

void editPlaneObj3dDraw(planeObj3dEditDef& editor) {
    drawScrollBars(editor.head, editor.view.scroll);
    const planeMappingDef mapping(editor.head, editor.view);
    // Clipping keeps the shape and grid off the scroll bars, and must be ended after the last
    // layer.
    clipToBox(mapping.area);
    fillBox(mapping.area, colors::black);
    drawBackground(editor, mapping);
    if (editor.grid != 0) {
        drawGrid(editor.grid, mapping);
    }
    drawShape(editor, mapping);
    endClip();
}

loopAction editPlaneObj3dEvent(planeObj3dEditDef& editor, const eventDef& event) {
    // This comes before the scroll bars see the event, so a drag also ends when the button is
    // released over one of them.
    if (event.type == eventType::release) {
        editor.selection.reset();
    }
    if (event.type == eventType::key && (event.key == 'w' || event.key == 'W')) {
        // Both scroll positions return to their defaults. The zoom is kept, so the scaled
        // background still fits.
        editor.view = {.zoom = editor.view.zoom};
    } else if (!offerToScrollBars(editor.head, editor.view.scroll, event)) {
        editShape(editor, event);
    }
    objDraw(editor);
    return loopAction::proceed;
}

void editPlaneObj3dAdd(planeObj3dEditDef& editor, pointDef pixel) {
    const point2dDef target = planeMappingDef(editor.head, editor.view).toPlane(pixel);
    int nearestSegment = 0;
    polylinePlaceDef nearest;
    for (int segment = 0; segment < editor.shape.nbSegments(); ++segment) {
        const polylinePlaceDef place = nearestOnPolyline(samplesOf(editor.shape, segment).points, target);
        // As in the search along one polyline, segment 0 is accepted first because the initial
        // distance is 0.
        if (segment == 0 || place.distance < nearest.distance) {
            nearestSegment = segment;
            nearest = place;
        }
    }
    const polygon2dDef samples = samplesOf(editor.shape, nearestSegment);
    std::vector<point2dDef>& points = editor.shape.points;
    // The three points go between the two old handles of the segment: a new handle, the anchor,
    // and another handle. With 4 points they are inserted at index 2, so the anchor gets index 3
    // and 7 points form two segments. The handles are the ends of the sampled piece that was hit,
    // so they lie along the curve there.
    points.insert(points.begin() + nearestSegment * pointsPerSegment + 2,
                  {samples.points[nearest.piece], nearest.point, samples.points[nearest.piece + 1]});
}

void editPlaneObj3dDel(planeObj3dEditDef& editor, pointDef pixel) {
    std::vector<point2dDef>& points = editor.shape.points;
    // A miss becomes index 0, which the next test rejects along with both ends and all handles.
    const int index = pointAt(editor, pixel).value_or(0);
    if (index % pointsPerSegment == 0 && index > 0 && index < countOf(points) - 1) {
        // With 7 points and index 3, points 2 to 4 go and the outer handles of the two segments
        // now shape a single one.
        points.erase(points.begin() + index - 1, points.begin() + index + 2);
    }
}

} // namespace vandrel
