#pragma once

#include "base/draw/polygon.h"
#include "geometry/curves/float_polygon.h"
#include "gui/widgets/scroll_bar.h"

#include <span>

namespace vandrel {

// What the shape editor and the curve editor share: a plane with y upward, shown between two scroll bars.

/// The least distance of two grid lines, in pixels.
constexpr int minGridGap = 10;

/// Each step of a scroll bar shifts the plane by one unit.
struct planeViewDef {
    pointDef scroll = {centredScroll, centredScroll};
    float zoom = 1; ///< Pixels for each unit; above 0.

    /// What is added to a point of the plane before it is zoomed.
    [[nodiscard]] point2dDef offset() const;
    /// Ignores a zoom that is not above 0.
    void setZoom(float wanted);
};

/// A view as it lies in an object of a window.
struct planeMappingDef {
    planeMappingDef(const graphObjDef& head, const planeViewDef& shown);

    [[nodiscard]] pointDef toScreen(point2dDef point) const;
    [[nodiscard]] point2dDef toPlane(pointDef pixel) const;

    /// These draw in the current colour, all across the area.
    void putColumn(int x) const;
    void putRow(int y) const;
    void putAxes() const;

    void putPolyline(std::span<const point2dDef> points) const;
    /// A square that reaches `radius` pixels to each side of every point.
    void putMarks(std::span<const point2dDef> points, int radius) const;

    planeViewDef view;
    graphObjDef area; ///< The object without its scroll bars.
    pointDef centre;
};

struct polylinePlaceDef {
    int piece = 0; ///< Between this point of the polyline and the next.
    point2dDef point;
    float distance = 0;
};

/// The first of the nearest places on a polyline of at least two points.
[[nodiscard]] polylinePlaceDef nearestOnPolyline(std::span<const point2dDef> points, point2dDef target);

} // namespace vandrel
