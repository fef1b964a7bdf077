#pragma once

#include "generators/blob/blob.h"
#include "generators/plant/lsystem.h"
#include "generators/surface/equation3d.h"
#include "generators/terrain/heightfield.h"
#include "geometry/curves/float_polygon.h"

#include <optional>
#include <string>

namespace vandrel {

/// Which builder made an object. Files store these numbers, and may hold others.
enum class csgKind {
    box = 1,
    cylinder = 2,
    sphere = 3,
    openLathe = 4,
    extrusion = 5,
    pyramid = 6,
    face = 7,
    blob = 8,
    grid = 9,
    terrain = 10,
    otherGrid = 11, ///< No builder makes it; it is edited as a grid.
    plant = 12,
    closedLathe = 13,
    texturedPolygon = 14,
    surfaceOrText = 15,
    skin = 16,
    group = 35,
    imported = 128, ///< Also what is derived from another object.
};

/// A path as the user drew it.
template <class Polygon>
struct drawnPathDef {
    Polygon polygon;
    bool isSpline = false; ///< Whether the points control a Catmull-Rom curve instead of being the corners.
};

using path2dDef = drawnPathDef<polygon2dDef>;
using path3dDef = drawnPathDef<polygon3dDef>;

/// What one member brought into its group's mesh.
struct mergeRowDef {
    int nbVertex = 0;
    int nbNormal = 0;
    int nbFace = 0;
    int nbTexture = 0;
    int nbSeg = 0;
};

/// No count is below 0 and each column adds up to an int, also for rows read from a file.
using csg3dMergeDef = trackedVector<mergeRowDef>;

/// How an object was built, with what it takes to build it again.
struct csg3dDef {
    csgKind kind = csgKind::imported;
    std::string name;
    matrix3dDef matrix; ///< The transforms applied since the build.

    std::optional<path2dDef> path2d;
    std::optional<path3dDef> path3d;
    std::optional<blobDef> blob;
    std::optional<heightfieldDef> heightfield;
    std::optional<lsystemDef> lsystem;

    // Only files bring these.
    std::optional<equation3dDef> equation;
    trackedVector<vector3dDef> controlPoints;

    // Of a group: one row and one record for each member.
    std::optional<csg3dMergeDef> merge;
    std::vector<csg3dDef> children;
};

/// A copy without control points.
[[nodiscard]] csg3dDef csg3dDup(csg3dDef record);

/// Whether the record holds the sources that the builder of its kind needs.
[[nodiscard]] bool csg3dHasSources(const csg3dDef& record);

} // namespace vandrel
