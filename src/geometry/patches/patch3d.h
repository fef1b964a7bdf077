#pragma once

#include "base/core/memory.h"
#include "base/core/numbers.h"
#include "render3d/math/vector.h"

#include <array>

namespace vandrel {

enum class patchKind { quadrilateral = 0, triangle = 1 };

enum class patchContinuity {
    c0 = 0, ///< The patches only share their side.
    c1 = 1, ///< Each shared point is in line with its two neighbours.
    c2 = 2, ///< Each shared point is midway between them.
};

constexpr int noJoint = -1;
constexpr int noControlPoint = -1;

/// The control points along a side, or in the row beside it.
using controlRowDef = std::array<int, 4>;

constexpr controlRowDef noControlRow = {noControlPoint, noControlPoint, noControlPoint, noControlPoint};

/// A cubic Bezier patch.
struct patch3dDef {
    patchKind kind = patchKind::quadrilateral;
    std::array<int, 16> controls = {}; ///< Four rows of four; for a triangle rows of 1, 2, 3 and 4.
    std::array<int, 4> joints = {noJoint, noJoint, noJoint, noJoint};
};

/// A side where two patches meet; on a free border both are the same.
struct patch3dJointDef {
    int patchA = 0;
    int patchB = 0;
    controlRowDef shared = {};
    controlRowDef neighboursA = noControlRow; ///< One row inward. A joint of a triangle has none.
    controlRowDef neighboursB = noControlRow;
    patchContinuity continuity = patchContinuity::c0;

    [[nodiscard]] bool isBorder() const { return patchA == patchB; }
};

/// A free-form surface: patches over one pool of control points.
struct patch3dObjDef {
    trackedVector<point3dDef> controlPoints; ///< The `world` and `view` slots are the edit view's.
    trackedVector<patch3dDef> patches;
    trackedVector<patch3dJointDef> joints;

    [[nodiscard]] int nbControlPoint() const { return countOf(controlPoints); }
    [[nodiscard]] int nbPatch() const { return countOf(patches); }
    [[nodiscard]] int nbJoint() const { return countOf(joints); }
};

using patch3dObjPtr = ownerPtr<patch3dObjDef>;

/// Moves a control point, and with it the points opposite it across C1 and C2 joints. An index out of
/// range does nothing.
void patch3dMoveCtrlPt(patch3dObjDef& surface, int index, vector3dDef position);

/// Sets the continuity of the first joint that shares the point and has a row of neighbours on two sides.
/// Raising it moves those rows to fit.
void patch3dChangeContinuity(patch3dObjDef& surface, int index, patchContinuity continuity);

/// Reserved; these do nothing.
inline void patch3dAddPatch() {}
inline void patch3dAttach() {}

} // namespace vandrel
