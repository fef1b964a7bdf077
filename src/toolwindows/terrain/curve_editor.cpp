/*
 * Draws a curve over a scrolled and zoomed plane and lets the mouse reshape it. An event goes to
 * the scroll bars first; only when neither takes it is the position turned into plane units and
 * used to drag, delete or insert a point. `dragged` carries the index of the held point from the
 * press to the release, so whatever shifts the indices must clear it. Each event ends in a redraw,
 * which shows the grid, axes, line and marks in that order.
 */
#include "toolwindows/terrain/curve_editor.h"

#include "geometry/curves/float_spline.h"
#include "gui/widgets/paint.h"
#include "toolwindows/shared_controls.h"

#include <cmath>

namespace vandrel {

namespace {

constexpr int markRadius = 3;
constexpr int smoothSteps = 4;
constexpr point2dDef lowestPoint = {0, -100};
constexpr point2dDef highestPoint = {1024, 100};
constexpr std::string_view xLabel = "r";
constexpr std::string_view yLabel = "h";

/// Calls `line` with every offset from the centre, up to `reach`, that is a multiple of `gap` from `origin`.
template <class Line>
void forGridLines(double origin, double gap, int reach, Line line) {
    // Starts at the first line right of `-reach`. With origin 7, gap 20 and reach 50, fmod(57, 20)
    // is 17, so the lines fall at -33, -13, 7, 27 and 47. For a negative sum fmod is negative too,
    // and the test below skips the offset that then lies outside.
    for (double offset = std::fmod(origin + reach, gap) - reach; offset <= reach; offset += gap) {
        if (offset >= -reach) {
            line(toInt(offset));
        }
    }
}

void drawGrid(float gridStep, const planeMappingDef& mapping) {
    const double zoom = mapping.view.zoom;
    const double stepInPixels = zoom * gridStep;
    // Widens the gap to a whole number of grid steps when the lines would crowd. Were `minGridGap`
    // 10 and a step 3 pixels, every fourth line would be drawn, 12 pixels apart.
    const double gap = std::ceil(minGridGap / stepInPixels) * stepInPixels;
    const point2dDef origin = mapping.view.offset();
    setColor(colors::grey);
    forGridLines(origin.x * zoom, gap, mapping.area.width / 2,
                 [&](int offset) { mapping.putColumn(mapping.centre.x + offset); });
    forGridLines(origin.y * zoom, gap, mapping.area.height / 2,
                 [&](int offset) { mapping.putRow(mapping.centre.y - offset); });
}

void drawAxes(const planeMappingDef& mapping) {
    constexpr std::int64_t labelGap = 2;
    const pointDef origin = mapping.toScreen({});
    setColor(colors::red);
    mapping.putAxes();
    // The label places are worked out in 64 bits and saturated, as the origin may lie far off
    // screen when the view is scrolled.
    putString(xLabel, mapping.area.x + mapping.area.width - textWidth(xLabel), saturate(origin.y - labelGap));
    putString(yLabel, saturate(origin.x + labelGap), mapping.area.y + textHeight);
}

/// The first point near `pointer`, leaving out `skipped` points at each end.
std::optional<int> pointNear(const curveEditDef& editor, point2dDef pointer, int skipped) {
    // Dividing by the zoom keeps the reach the same on screen: at zoom 2 it is 1.5 units, which is
    // 3 pixels.
    const float reach = markRadius / editor.display.view.zoom;
    for (int index = skipped; index < editor.curve.nbPoints() - skipped; ++index) {
        const point2dDef distance = editor.curve.points[index] - pointer;
        if (std::abs(distance.x) < reach && std::abs(distance.y) < reach) {
            return index;
        }
    }
    return std::nullopt;
}

void dragPoint(polygon2dDef& curve, int index, point2dDef pointer) {
    point2dDef& point = curve.points[index];
    // The first point keeps its own x, and both coordinates are held within the limits. Dragging
    // the first point to (30, 150) changes only its height, to 100.
    point = {std::clamp(index == 0 ? point.x : pointer.x, lowestPoint.x, highestPoint.x),
             std::clamp(pointer.y, lowestPoint.y, highestPoint.y)};
}

void deleteOrInsertPoint(curveEditDef& editor, point2dDef pointer) {
    auto& points = editor.curve.points;
    // Erasing or inserting shifts the indices behind the place, so a held index could name another
    // point.
    editor.dragged.reset();
    // Skipping one point at each end protects the end points, so a curve of two points has nothing
    // to delete and never gets shorter. A press on an end point therefore adds a point.
    if (const std::optional<int> inner = pointNear(editor, pointer, 1)) {
        points.erase(points.begin() + *inner);
    } else {
        const polylinePlaceDef place = nearestOnPolyline(points, pointer);
        // Piece 1 joins points 1 and 2, so its new point goes in at index 2, between them. It is
        // taken from the straight polyline even while the spline is shown.
        points.insert(points.begin() + place.piece + 1, place.point);
    }
}

void editCurve(curveEditDef& editor, const eventDef& event) {
    const point2dDef pointer = planeMappingDef(editor.head, editor.display.view).toPlane({event.x, event.y});
    if (event.type == eventType::press) {
        editor.dragged = pointNear(editor, pointer, 0);
    } else if (event.type == eventType::move && editor.dragged) {
        dragPoint(editor.curve, *editor.dragged, pointer);
    } else if (event.type == eventType::secondaryPress) {
        deleteOrInsertPoint(editor, pointer);
    }
}

} // namespace

void curveEditDraw(curveEditDef& editor) {
    const curveDisplayDef& display = editor.display;
    drawScrollBars(editor.head, display.view.scroll);
    const planeMappingDef mapping(editor.head, display.view);
    clipToBox(mapping.area);
    fillBox(mapping.area, colors::black);
    if (display.gridStep > 0) {
        drawGrid(display.gridStep, mapping);
    }
    drawAxes(mapping);
    setColor(colors::yellow);
    // Only the drawn line is smoothed. The marks below come from the stored points, which are the
    // ones that can be picked.
    const polygon2dDef line =
        display.smooth ? catmulSplineToPolygon2d(editor.curve, smoothSteps, false) : editor.curve;
    mapping.putPolyline(line.points);
    mapping.putMarks(editor.curve.points, markRadius);
    endClip();
}

loopAction curveEditEvent(curveEditDef& editor, const eventDef& event) {
    // Done before the scroll bars see the event, so that a release over a bar also ends the drag.
    if (event.type == eventType::release) {
        editor.dragged.reset();
    }
    if (!offerToScrollBars(editor.head, editor.display.view.scroll, event)) {
        editCurve(editor, event);
    }
    objDraw(editor);
    return loopAction::proceed;
}

} // namespace vandrel
