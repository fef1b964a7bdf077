#pragma once

#include "geometry/curves/float_polygon.h"
#include "geometry/queries/plane.h"

namespace vandrel {

/// Projects mesh and profile across `direction` into their view slots. It cuts nothing.
inline void polyLineOfIntersection3dObj(obj3dDef& obj, vector3dDef direction, polygon3dDef& profile) {
    pointsTo2dViewCoord(profile.points, direction);
    pointsTo2dViewCoord(obj.vertices, direction);
}

inline void polyCut3dObj(obj3dDef& obj, vector3dDef direction, polygon3dDef& profile) {
    polyLineOfIntersection3dObj(obj, direction, profile);
}

} // namespace vandrel
