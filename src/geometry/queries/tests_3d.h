#pragma once

#include "geometry/curves/float_polygon.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// `origin` itself for a zero direction.
[[nodiscard]] vector3dDef nearestPointOfLine(vector3dDef point, vector3dDef origin, vector3dDef direction);

struct segmentPointDef {
    vector3dDef point;
    float t = 0; ///< 0 at the first end, 1 at the second.
};

/// The first end when the ends coincide.
[[nodiscard]] segmentPointDef nearestPointOfSegment(vector3dDef point, vector3dDef a, vector3dDef b);

/// As seen along the main axis of the face's normal, measured from its first corner.
[[nodiscard]] point2dDef flattenedPoint(const obj3dDef& obj, const face3dDef& face, vector3dDef point);
[[nodiscard]] polygon2dDef flattenedFace(const obj3dDef& obj, const face3dDef& face);

/// Seen along that axis. False for a bad index.
[[nodiscard]] bool pointInFace(vector3dDef point, const obj3dDef& obj, int face);

/// The face laid out in its own plane, from (0, 0) and with 1 as its larger extent. None for a bad index.
[[nodiscard]] std::optional<polygon2dDef> faceToPolygon2d(const obj3dDef& obj, int face);

} // namespace vandrel
