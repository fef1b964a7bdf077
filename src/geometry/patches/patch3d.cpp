/*
 * Edits the control points of a patch surface while keeping its joints as smooth as they are
 * marked. Moving a point corrects its partner across a joint; raising a joint's continuity first
 * lines up the rows on both sides. Both rely on the k-th entries of a joint's three rows lying
 * across from each other.
 */
#include "geometry/patches/patch3d.h"

namespace vandrel {
namespace {

// Absent rows hold -1, which must not be used as an index, and a border has no second patch to
// keep in line.
bool hasRowOnBothSides(const patch3dJointDef& joint) {
    return !joint.isBorder() && joint.neighboursA != noControlRow && joint.neighboursB != noControlRow;
}

/// Where `opposite` must go after the point across `shared` has moved to `moved`.
vector3dDef followAcross(vector3dDef moved, vector3dDef shared, vector3dDef opposite,
                         patchContinuity continuity) {
    // C2 mirrors the moved point; C1 takes only the direction and keeps the opposite point's own
    // distance. With the shared point at 0 and the moved one at x = 2, a point 3 away goes to -2
    // or to -3.
    const vector3dDef across = shared - moved;
    return shared +
           (continuity == patchContinuity::c2 ? across : vectorNorm(across) * vectorLen(opposite - shared));
}

/// Brings `a` and `b` in line with `shared`, along the mean of their two directions.
void alignAcross(vector3dDef& a, vector3dDef shared, vector3dDef& b, patchContinuity continuity) {
    const vector3dDef toA = a - shared;
    const vector3dDef fromB = shared - b;
    // Points at 4 and -2 around 0 become 3 and -3 under C2; under C1 they keep their distances of
    // 4 and 2.
    if (continuity == patchContinuity::c2) {
        const vector3dDef mean = (toA + fromB) / 2;
        a = shared + mean;
        b = shared - mean;
    } else {
        const vector3dDef tangent = vectorNorm(toA + fromB);
        a = shared + tangent * vectorLen(toA);
        b = shared - tangent * vectorLen(fromB);
    }
}

} // namespace

void patch3dMoveCtrlPt(patch3dObjDef& surface, int index, vector3dDef position) {
    if (index < 0 || index >= surface.nbControlPoint()) {
        return;
    }
    surface.controlPoints[index].local = position;
    for (const patch3dJointDef& joint : surface.joints) {
        if (joint.continuity == patchContinuity::c0 || !hasRowOnBothSides(joint)) {
            continue;
        }
        for (int k = 0; k < countOf(joint.shared); ++k) {
            const int a = joint.neighboursA[k];
            const int b = joint.neighboursB[k];
            // When both rows hold the same point there is no opposite one to move.
            if (a != b && (index == a || index == b)) {
                vector3dDef& opposite = surface.controlPoints[index == a ? b : a].local;
                opposite = followAcross(position, surface.controlPoints[joint.shared[k]].local, opposite,
                                        joint.continuity);
            }
        }
    }
}

void patch3dChangeContinuity(patch3dObjDef& surface, int index, patchContinuity continuity) {
    const auto joint = std::ranges::find_if(surface.joints, [&](const patch3dJointDef& candidate) {
        return hasRowOnBothSides(candidate) && std::ranges::count(candidate.shared, index) > 0;
    });
    if (joint == surface.joints.end() || continuity < patchContinuity::c0 ||
        continuity > patchContinuity::c2) {
        return;
    }
    // Lowering needs no movement: points midway are also in line, and C0 asks nothing of them.
    if (continuity > joint->continuity) {
        for (int k = 0; k < countOf(joint->shared); ++k) {
            alignAcross(surface.controlPoints[joint->neighboursA[k]].local,
                        surface.controlPoints[joint->shared[k]].local,
                        surface.controlPoints[joint->neighboursB[k]].local, continuity);
        }
    }
    joint->continuity = continuity;
}

} // namespace vandrel
