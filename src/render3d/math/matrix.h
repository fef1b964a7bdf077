#pragma once

#include "render3d/math/vector.h"

#include <array>

namespace vandrel {

/// The affine map p -> R p + t, with R given by its rows. Starts as the unit matrix.
struct matrix3dDef {
    std::array<vector3dDef, 3> rows = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    vector3dDef t;

    bool operator==(const matrix3dDef&) const = default;
};

/// R v, for directions.
[[nodiscard]] constexpr vector3dDef vectorTransform(vector3dDef v, const matrix3dDef& m) {
    return {vectorDot(m.rows[0], v), vectorDot(m.rows[1], v), vectorDot(m.rows[2], v)};
}

/// R p + t, for positions.
[[nodiscard]] constexpr vector3dDef pointTransform(vector3dDef p, const matrix3dDef& m) {
    return vectorTransform(p, m) + m.t;
}

[[nodiscard]] constexpr matrix3dDef translationMatrix(vector3dDef offset) {
    return {.t = offset};
}

/// Applies the linear part of `first`, then that of `second`; no translation.
[[nodiscard]] matrix3dDef matrix3x3Mul(const matrix3dDef& first, const matrix3dDef& second);

/// Applies `first`, then `second`.
[[nodiscard]] matrix3dDef matrix4x4Mul(const matrix3dDef& first, const matrix3dDef& second);

/// Applies `m` as if `centre` were the origin.
[[nodiscard]] matrix3dDef matrixAbout(vector3dDef centre, const matrix3dDef& m);

/// The inverse of a rigid transform.
[[nodiscard]] matrix3dDef invertTransform(const matrix3dDef& m);

/// `m` with the rows of R scaled; t is kept.
[[nodiscard]] matrix3dDef addScaleMatrix(matrix3dDef m, float sx, float sy, float sz);

/// `m` with the rows of R made orthonormal; t is kept.
[[nodiscard]] matrix3dDef matrixNorm(matrix3dDef m);

/// Turns by `c` about y, then by `b` about x, then by minus `a` about z, in whole degrees.
[[nodiscard]] matrix3dDef makeRotateMatrix(int a, int b, int c);

/// A right-handed turn about the unit vector `axis` through the origin.
[[nodiscard]] matrix3dDef axeRotate(vector3dDef axis, int degrees);

/// The rigid map that carries `fromPoint` to `toPoint` and turns the unit vector `fromDirection` onto
/// `toDirection` by whole degrees. Only the translation when both directions are zero.
[[nodiscard]] matrix3dDef matrixMoveTo(vector3dDef fromPoint, vector3dDef fromDirection, vector3dDef toPoint,
                                       vector3dDef toDirection);

} // namespace vandrel
