/*
 * Computes the angle and the stretch factors between two directions or offsets from a centre, and
 * builds the scaling matrix about that centre.
 */
#include "editview/interaction/drag_transforms.h"

#include "base/core/fixed.h"
#include "base/core/numbers.h"

namespace vandrel {

int angleAbout(vector3dDef axis, vector3dDef from, vector3dDef to) {
    const auto across = [axis](vector3dDef v) { return vectorNorm(v - axis * vectorDot(axis, v)); };
    const vector3dDef start = across(from);
    const vector3dDef end = across(to);
    if (start == vector3dDef{} || end == vector3dDef{}) {
        return 0;
    }
    const int angle = toInt(floatArcCos(vectorDot(start, end)) + 0.5F);
    // The cross product tells the side: 30 degrees against the axis become 330. An angle of 0 is
    // kept, as 360 would leave the range.
    return angle != 0 && vectorDot(vectorCross(start, end), axis) < 0 ? 360 - angle : angle;
}

vector3dDef stretchFactors(vector3dDef from, vector3dDef to) {
    // What rounding leaves of a zero component after a rotation.
    const float negligible = vectorLen(from) * 1e-4F;
    const auto factor = [&](int axis) {
        // The absolute value prevents mirroring: from 2 to -3 gives 1.5. A zero offset gives 1 on
        // each axis.
        return std::abs(from[axis]) > negligible ? std::abs(to[axis] / from[axis]) : 1;
    };
    return {factor(0), factor(1), factor(2)};
}

matrix3dDef scaleAbout(vector3dDef centre, vector3dDef factors) {
    return matrixAbout(centre, addScaleMatrix({}, factors.x, factors.y, factors.z));
}

} // namespace vandrel
