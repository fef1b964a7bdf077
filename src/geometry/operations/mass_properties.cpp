// Mirtich, "Fast and Accurate Computation of Polyhedral Mass Properties" (1996), in the paper's notation:
// a volume integral becomes a sum over the faces, and a face integral a sum over its projected sides.

#include "geometry/operations/mass_properties.h"

namespace vandrel {
namespace {

/// A face is projected along axis `c` onto the plane of `a` and `b`.
struct projectionAxesDef {
    int a = 0;
    int b = 1;
    int c = 2;
};

/// The integrals of 1, a, b, a^2, ... over the projection of a face.
struct projectionIntegralsDef {
    double one = 0, a = 0, b = 0, aa = 0, ab = 0, bb = 0, aaa = 0, aab = 0, abb = 0, bbb = 0;
};

/// Over the face itself; each in the order of the axes a, b, c.
struct faceIntegralsDef {
    std::array<double, 3> linear;
    std::array<double, 3> squares;
    std::array<double, 3> cubes;
    std::array<double, 3> products; ///< Of a^2 b, b^2 c and c^2 a.
};

struct volumeIntegralsDef {
    double volume = 0;
    std::array<double, 3> linear = {};
    std::array<double, 3> squares = {};
    std::array<double, 3> products = {}; ///< Of xy, yz and zx.
};

// Drops the axis along which the normal is largest, so that the later division by that component
// stays well away from zero. Taking the other two in cyclic order ties the orientation of the
// projection to the sign of `normal[c]`. Ties go to the later axis: for (1, 1, 0) `along` is 1.
projectionAxesDef projectionAxes(vector3dDef normal) {
    const float x = std::abs(normal.x);
    const float y = std::abs(normal.y);
    const float z = std::abs(normal.z);
    const int along = x > y && x > z ? 0 : y > z ? 1 : 2;
    return {.a = (along + 1) % 3, .b = (along + 2) % 3, .c = along};
}

// Green's theorem turns each area integral into a sum over the sides. Counter-clockwise outlines
// give a positive area and clockwise ones a negative; for the unit square only the side at a = 1
// adds to `one`, 1 * (1 + 1) / 2 = 1.
projectionIntegralsDef compProjectionIntegrals(const obj3dDef& obj, const face3dDef& face,
                                               projectionAxesDef axes) {
    projectionIntegralsDef p;
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        const vector3dDef& from = obj.cornerPosition(face, corner);
        const vector3dDef& to = obj.cornerPosition(face, face.nextCorner(corner));
        const double a0 = from[axes.a];
        const double b0 = from[axes.b];
        const double a1 = to[axes.a];
        const double b1 = to[axes.b];
        const double da = a1 - a0;
        const double db = b1 - b0;
        const double ca = a1 * (a1 + a0) + a0 * a0;
        const double caa = a1 * ca + a0 * a0 * a0;
        const double cb = b1 * (b1 + b0) + b0 * b0;
        const double cbb = b1 * cb + b0 * b0 * b0;
        const double cab = 3 * a1 * a1 + 2 * a1 * a0 + a0 * a0;
        // `kab` is `cab` with the two ends of the side exchanged, and `kabb` relates to `cabb` in
        // the same way.
        const double kab = a1 * a1 + 2 * a1 * a0 + 3 * a0 * a0;
        const double cabb = 4 * b1 * b1 * b1 + 3 * b1 * b1 * b0 + 2 * b1 * b0 * b0 + b0 * b0 * b0;
        const double kabb = b1 * b1 * b1 + 2 * b1 * b1 * b0 + 3 * b1 * b0 * b0 + 4 * b0 * b0 * b0;
        p.one += db * (a1 + a0) / 2;
        p.a += db * ca / 6;
        p.aa += db * caa / 12;
        p.aaa += db * (a1 * caa + a0 * a0 * a0 * a0) / 20;
        p.b -= da * cb / 6;
        p.bb -= da * cbb / 12;
        p.bbb -= da * (b1 * cbb + b0 * b0 * b0 * b0) / 20;
        p.ab += db * (b1 * cab + b0 * kab) / 24;
        p.aab += db * (b1 * (a0 * cab + 4 * a1 * a1 * a1) + b0 * (a1 * kab + 4 * a0 * a0 * a0)) / 60;
        p.abb -= da * (a1 * cabb + a0 * kabb) / 60;
    }
    return p;
}

// Lifts the projected integrals back to the face. Dividing by the signed `normal[c]` corrects both
// the foreshortening and the orientation, and the plane equation stands in for the dropped
// coordinate. For a unit square at z = 5 with normal (0, 0, 1), `w` is -5 and z integrates to -(0
// - 5 * 1) = 5.
faceIntegralsDef compFaceIntegrals(const obj3dDef& obj, const face3dDef& face, projectionAxesDef axes) {
    const projectionIntegralsDef p = compProjectionIntegrals(obj, face, axes);
    const double na = face.normal.local[axes.a];
    const double nb = face.normal.local[axes.b];
    const double k1 = 1.0 / face.normal.local[axes.c];
    const double k2 = k1 * k1;
    const double w = -face.D;
    const double linear = na * p.a + nb * p.b;
    const double quadratic = na * na * p.aa + 2 * na * nb * p.ab + nb * nb * p.bb;
    const double cubic =
        na * na * na * p.aaa + 3 * na * na * nb * p.aab + 3 * na * nb * nb * p.abb + nb * nb * nb * p.bbb;
    const double quadraticByA = na * na * p.aaa + 2 * na * nb * p.aab + nb * nb * p.abb;
    return {
        .linear = {k1 * p.a, k1 * p.b, -k2 * (linear + w * p.one)},
        .squares = {k1 * p.aa, k1 * p.bb, k2 * k1 * (quadratic + w * (2 * linear + w * p.one))},
        .cubes = {k1 * p.aaa, k1 * p.bbb,
                  -k2 * k2 * (cubic + 3 * w * quadratic + w * w * (3 * linear + w * p.one))},
        .products = {k1 * p.aab, -k2 * (na * p.abb + nb * p.bbb + w * p.bb),
                     k2 * k1 * (quadraticByA + w * (2 * (na * p.aa + nb * p.ab) + w * p.a))},
    };
}

// The divergence theorem gives each volume integral from the faces, so the mesh has to be closed.
// A unit cube with a corner at the origin gets its volume from the face at x = 1 alone.
volumeIntegralsDef compVolumeIntegrals(const obj3dDef& obj) {
    volumeIntegralsDef total;
    for (const face3dDef& face : obj.faces) {
        const vector3dDef normal = face.normal.local;
        // A zero normal would make `compFaceIntegrals` divide by zero.
        if (normal == vector3dDef{}) {
            continue;
        }
        const projectionAxesDef axes = projectionAxes(normal);
        const faceIntegralsDef integrals = compFaceIntegrals(obj, face, axes);
        for (int i = 0; i < 3; ++i) {
            // The axes are cyclic, so entry `i` belongs to axis `a` + i: with `a` = 2 the entries
            // are for z, x and y.
            const int axis = (axes.a + i) % 3;
            // Any one axis yields the whole volume; adding the others would count it again.
            if (axis == 0) {
                total.volume += normal.x * integrals.linear[i];
            }
            total.linear[axis] += normal[axis] * integrals.squares[i] / 2;
            total.squares[axis] += normal[axis] * integrals.cubes[i] / 3;
            total.products[axis] += normal[axis] * integrals.products[i] / 2;
        }
    }
    return total;
}

} // namespace

massPropertiesDef obj3dMassProperties(const obj3dDef& obj, float density) {
    const volumeIntegralsDef total = compVolumeIntegrals(obj);
    massPropertiesDef result = {.density = density, .mass = static_cast<float>(density * total.volume)};
    // The centre and the tensor both divide by the volume.
    if (total.volume == 0) {
        return result;
    }
    // The integral of the product of two coordinates, measured from the centre of mass.
    const auto centred = [&](double integral, int first, int second) {
        // Moves the reference point to the centre of mass. For the unit cube at the origin x
        // squared integrates to 1/3, and taking off 1/2 * 1/2 leaves 1/12, so at density 1 a
        // diagonal entry is 1/12 + 1/12 = 1/6.
        return density * (integral - total.linear[first] * total.linear[second] / total.volume);
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        const int last = (axis + 2) % 3;
        result.center[axis] = static_cast<float>(total.linear[axis] / total.volume);
        result.inertia[axis][axis] = static_cast<float>(centred(total.squares[next], next, next) +
                                                        centred(total.squares[last], last, last));
        // Products of inertia enter the tensor negated; subtracting from 0 avoids a negative zero
        // when they vanish.
        result.inertia[axis][next] = static_cast<float>(0 - centred(total.products[axis], axis, next));
        result.inertia[next][axis] = result.inertia[axis][next];
    }
    return result;
}

} // namespace vandrel
