/*
 * Draws a whole wire view from back to front: the black background with its optional picture, the
 * grid, then each visible object. The grid appears only when the view looks along one of the axes.
 * The draw type is turned into a wire style once, and the objects are then passed to the wire mesh
 * drawing with it.
 */
#include "editview/draw/wire_scene.h"

#include "editview/draw/marks.h"
#include "editview/draw/wire_mesh.h"
#include "editview/edited_items.h"

namespace vandrel {
namespace {

constexpr colorIndex gridColor = colors::grey;

bool looksAlongAnAxis(const matrix3dDef& view) {
    constexpr float tolerance = 0.001F;
    const auto pointsAtViewer = [&](int axis) {
        // An axis with almost no part in the first two rows of the matrix runs along the line of
        // sight. In the identity matrix this holds for axis 2.
        return std::abs(view.rows[0][axis]) < tolerance && std::abs(view.rows[1][axis]) < tolerance;
    };
    return pointsAtViewer(0) || pointsAtViewer(1) || pointsAtViewer(2);
}

/// In pixels: the least multiple of the finest grid step that keeps the lines apart.
double gridSpacing(const ed3dDrawDef& view) {
    constexpr double closestLines = 10;
    double finest = 10;
    for (int axis = 0; axis < 3; ++axis) {
        const double step = view.document->gridStep[axis];
        // Steps of 0 or less are ignored, and the start value of 10 also caps the result when all
        // steps are larger.
        finest = step > 0 ? std::min(finest, step) : finest;
    }
    const double stepPixels = finest * view.zoom;
    // With a finest step of 1 and a zoom of 4, a step is 4 pixels. 10 / 4 is 2.5, rounded up to 3,
    // so the lines are 12 pixels apart.
    return std::ceil(closestLines / stepPixels) * stepPixels;
}

/// Calls `draw(position)` for each line from `low` to below `high` of a lattice through `origin`.
template <class Draw>
void forGridLines(double origin, double spacing, int low, int high, Draw draw) {
    // A zoom of 0 makes the spacing not a number, and the loop below would have no usable step.
    if (!std::isfinite(origin) || !std::isfinite(spacing)) {
        return;
    }
    // fmod keeps the sign of its first argument, hence the correction in the loop. For origin 5,
    // low 20 and spacing 12 the phase is -3, so the first line is at 20 - 3 + 12 = 29, two steps
    // from the origin.
    const double phase = std::fmod(origin - low, spacing);
    for (double line = low + phase + (phase < 0 ? spacing : 0); line < high; line += spacing) {
        // Rounded, because a step such as 0.1 is not exact.
        draw(toInt(std::round(line)));
    }
}

void ed3ddrawDrawGrid(const ed3dDrawDef& view) {
    const viewProjection projection(view);
    const pixelRectDef area = view.drawingArea();
    const point2dDef origin = projection.offsetFromCentre({});
    const double spacing = gridSpacing(view);
    setColor(gridColor);
    forGridLines(projection.centre().x + double{origin.x}, spacing, area.left, area.right,
                 [&](int x) { putLine(x, area.top, x, area.bottom); });
    forGridLines(projection.centre().y + double{origin.y}, spacing, area.top, area.bottom,
                 [&](int y) { putLine(area.left, y, area.right, y); });
}

void drawBackground(const ed3dDrawDef& view) {
    const pixelRectDef area = view.drawingArea();
    setColor(colors::black);
    putRectangle(area.left, area.top, area.right, area.bottom);
    if (view.backgroundImage) {
        const pointDef centre = viewProjection(view).centre();
        const sizeDef size = imageSize(view.backgroundImage);
        putImage(view.backgroundImage, centre.x - size.width / 2, centre.y - size.height / 2);
    }
}

} // namespace

void drawWireScene(const ed3dDrawDef& view) {
    drawBackground(view);
    if (looksAlongAnAxis(view.matrix)) {
        ed3ddrawDrawGrid(view);
    }
    const wireStyle style = view.drawType == viewDrawType::wireVisible ? wireStyle::visible
                            : view.drawType == viewDrawType::border    ? wireStyle::border
                                                                       : wireStyle::all;
    for (const auto& [object, id] : view.document->objects) {
        if (object.visible) {
            const bool isEdited =
                view.document->selection.containsAnyOf(&object) || isBeingDivided(*view.document, object);
            // Set again for each object, because the marks of the previous one may have changed
            // the colour.
            setColor(isEdited ? colors::yellow : colors::blue);
            drawWireObject(view, object, style);
        }
    }
}

} // namespace vandrel
