#pragma once

#include "geometry/curves/float_polygon.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// A closed flat shape: a chain of cubic Bezier segments, of which segment s has the points 3s to 3s + 3.
struct planeShapeDef {
    std::vector<point2dDef> points;
    int steps = 1; ///< Outline points for each segment.

    [[nodiscard]] int nbSegments() const { return (countOf(points) - 1) / 3; }
    bool operator==(const planeShapeDef&) const = default;
};

constexpr float texelsPerShapeUnit = 10;

/// The last point of each segment is left to the next one.
[[nodiscard]] polygon2dDef planeShapeOutline(const planeShapeDef& shape);

/// Both sides of the shape in `color`, showing `texture` (or null) centred on the origin. Null when the
/// outline has fewer than 3 points.
[[nodiscard]] obj3dPtr objPlaneObj3dEdit(const planeShapeDef& shape, rgbValue color,
                                         const midmapPtr& texture);

} // namespace vandrel
