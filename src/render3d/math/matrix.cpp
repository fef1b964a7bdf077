/*
 * Builds, combines and inverts affine maps made of R and t. `matrixAbout` and `matrixMoveTo` chain
 * `matrix4x4Mul` around translations, written in the order in which the steps act on a point.
 * Where unit vectors or orthonormal rows are needed, the caller must supply them, as nothing here
 * tests for them.
 */
#include "render3d/math/matrix.h"

#include "base/core/fixed.h"
#include "base/core/numbers.h"

namespace vandrel {

matrix3dDef matrix3x3Mul(const matrix3dDef& first, const matrix3dDef& second) {
    matrix3dDef product;
    for (int i = 0; i < 3; ++i) {
        const vector3dDef& row = second.rows[i];
        // Row i of the second R times the first R, as a weighted sum of the rows of `first`.
        product.rows[i] = first.rows[0] * row.x + first.rows[1] * row.y + first.rows[2] * row.z;
    }
    return product;
}

matrix3dDef matrix4x4Mul(const matrix3dDef& first, const matrix3dDef& second) {
    return {.rows = matrix3x3Mul(first, second).rows, .t = pointTransform(first.t, second)};
}

matrix3dDef matrixAbout(vector3dDef centre, const matrix3dDef& m) {
    return matrix4x4Mul(matrix4x4Mul(translationMatrix(-centre), m), translationMatrix(centre));
}

matrix3dDef invertTransform(const matrix3dDef& m) {
    matrix3dDef inverse;
    for (int i = 0; i < 3; ++i) {
        // The transpose inverts R only while its rows are orthonormal; a scaled matrix does not
        // qualify.
        inverse.rows[i] = {m.rows[0][i], m.rows[1][i], m.rows[2][i]};
    }
    inverse.t = -vectorTransform(m.t, inverse);
    return inverse;
}

matrix3dDef addScaleMatrix(matrix3dDef m, float sx, float sy, float sz) {
    // Scales the components of R p, so the scaling acts after the rotation and before t is added.
    m.rows = {m.rows[0] * sx, m.rows[1] * sy, m.rows[2] * sz};
    return m;
}

matrix3dDef matrixNorm(matrix3dDef m) {
    const vector3dDef first = vectorNorm(m.rows[0]);
    // Takes out the part along `first`: rows (2, 0, 0) and (1, 1, 0) become (1, 0, 0) and (0, 1,
    // 0). The old third row is dropped for the cross product, so a mirrored R comes out as a
    // rotation.
    const vector3dDef second = vectorNorm(m.rows[1] - first * vectorDot(first, m.rows[1]));
    m.rows = {first, second, vectorCross(first, second)};
    return m;
}

// With `a` at 90 and the others at 0, (1, 0, 0) goes to (0, -1, 0).
matrix3dDef makeRotateMatrix(int a, int b, int c) {
    const float ca = floatCos(a);
    const float sa = floatSin(a);
    const float cb = floatCos(b);
    const float sb = floatSin(b);
    const float cc = floatCos(c);
    const float sc = floatSin(c);
    return {.rows = {{
                {cc * ca + sc * sa * sb, cb * sa, sc * ca - cc * sa * sb},
                {sc * ca * sb - cc * sa, cb * ca, -cc * ca * sb - sc * sa},
                {-sc * cb, sb, cc * cb},
            }}};
}

// With the z axis and 90 degrees, (1, 0, 0) goes to (0, 1, 0).
matrix3dDef axeRotate(vector3dDef axis, int degrees) {
    const auto [x, y, z] = axis;
    const float c = floatCos(degrees);
    const float s = floatSin(degrees);
    const float k = 1 - c;
    return {.rows = {{
                {(1 - x * x) * c + x * x, x * y * k - z * s, x * z * k + y * s},
                {x * y * k + z * s, (1 - y * y) * c + y * y, y * z * k - x * s},
                {x * z * k - y * s, y * z * k + x * s, (1 - z * z) * c + z * z},
            }}};
}

matrix3dDef matrixMoveTo(vector3dDef fromPoint, vector3dDef fromDirection, vector3dDef toPoint,
                         vector3dDef toDirection) {
    constexpr float shortestAxis = 0.001F;
    const vector3dDef normal = vectorCross(fromDirection, toDirection);
    // Equal or opposite directions leave `normal` too short for an axis, so a perpendicular to one
    // of them stands in; opposite ones then turn by 180 degrees about it.
    for (const vector3dDef candidate : {normal, vectorOrtho(fromDirection), vectorOrtho(toDirection)}) {
        if (vectorLen(candidate) >= shortestAxis) {
            const vector3dDef axis = vectorNorm(candidate);
            const int degrees = toInt(floatArcCos(vectorDot(fromDirection, toDirection)) + 0.5);
            const matrix3dDef turn = axeRotate(axis, vectorDot(normal, axis) < 0 ? -degrees : degrees);
            return matrix4x4Mul(matrix4x4Mul(translationMatrix(-fromPoint), turn),
                                translationMatrix(toPoint));
        }
    }
    return translationMatrix(toPoint - fromPoint);
}

} // namespace vandrel
