/*
 * Maps between a plane with y upward and the pixels of a widget, and draws lines and marks through
 * that mapping. Scrolling becomes an offset in plane units that is added before zooming, and the
 * way back undoes the two in reverse order. The nearest-place search works in plane units alone
 * and needs no view.
 */
#include "toolwindows/shape/scrolled_plane.h"

#include "geometry/queries/tests_3d.h"
#include "gui/graphics/draw.h"
#include "gui/graphics/markers.h"

#include <cmath>

namespace vandrel {

namespace {

constexpr int barRoom = scrollBarThickness + 3;

/// Keeps a point that is dragged at a minute zoom finite, and the products of its coordinates too.
constexpr float farthest = 1e9;

} // namespace

// The signs differ because screen y runs downward. With the x bar 10 steps past its centre the
// offset is -10, so the plane point x = 10 appears in the middle.
point2dDef planeViewDef::offset() const {
    return {static_cast<float>(centredScroll - scroll.x), static_cast<float>(scroll.y - centredScroll)};
}

void planeViewDef::setZoom(float wanted) {
    // NaN fails this comparison too, so toPlane() can divide by the zoom.
    if (wanted > 0) {
        zoom = wanted;
    }
}

// `centre` is computed from `area`, so `area` must stay declared before it.
planeMappingDef::planeMappingDef(const graphObjDef& head, const planeViewDef& shown)
    : view(shown),
      area{.y = head.y, .x = head.x, .width = head.width - barRoom, .height = head.height - barRoom},
      centre{area.x + area.width / 2, area.y + area.height / 2} {}

// At zoom 2 and without scrolling, the point (10, 5) lands 20 pixels right of the centre and 10
// above it. The sums are made in 64 bits and then saturated, so distant points do not overflow.
pointDef planeMappingDef::toScreen(point2dDef point) const {
    const point2dDef zoomed = (view.offset() + point) * view.zoom;
    return {saturate(std::int64_t{centre.x} + toInt(zoomed.x)),
            saturate(std::int64_t{centre.y} - toInt(zoomed.y))};
}

point2dDef planeMappingDef::toPlane(pointDef pixel) const {
    const auto units = [&](int pixels) {
        return std::clamp(static_cast<float>(pixels) / view.zoom, -farthest, farthest);
    };
    return point2dDef{units(pixel.x - centre.x), units(centre.y - pixel.y)} - view.offset();
}

void planeMappingDef::putColumn(int x) const {
    putLine(x, area.y, x, area.y + area.height);
}

void planeMappingDef::putRow(int y) const {
    putLine(area.x, y, area.x + area.width, y);
}

void planeMappingDef::putAxes() const {
    const pointDef origin = toScreen({});
    putColumn(origin.x);
    putRow(origin.y);
}

void planeMappingDef::putPolyline(std::span<const point2dDef> points) const {
    for (int index = 1; index < countOf(points); ++index) {
        const pointDef from = toScreen(points[index - 1]);
        const pointDef to = toScreen(points[index]);
        putLine(from.x, from.y, to.x, to.y);
    }
}

void planeMappingDef::putMarks(std::span<const point2dDef> points, int radius) const {
    for (const point2dDef point : points) {
        const pointDef pixel = toScreen(point);
        putBox(pixel.x, pixel.y, radius);
    }
}

polylinePlaceDef nearestOnPolyline(std::span<const point2dDef> points, point2dDef target) {
    const auto inSpace = [](point2dDef point) { return vector3dDef{point.x, point.y, 0}; };
    polylinePlaceDef best;
    for (int piece = 0; piece + 1 < countOf(points); ++piece) {
        const vector3dDef nearest =
            nearestPointOfSegment(inSpace(target), inSpace(points[piece]), inSpace(points[piece + 1])).point;
        const float distance = std::hypot(nearest.x - target.x, nearest.y - target.y);
        // The first piece is taken unconditionally, since `best.distance` starts at 0 and nothing
        // could be below that. The strict comparison keeps the earlier piece on a tie.
        if (piece == 0 || distance < best.distance) {
            best = {.piece = piece, .point = {nearest.x, nearest.y}, .distance = distance};
        }
    }
    return best;
}

} // namespace vandrel
