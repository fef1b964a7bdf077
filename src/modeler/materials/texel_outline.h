#pragma once

#include "geometry/curves/float_polygon.h"

namespace vandrel {

/// The corners of a face in its texture, with the two marks by which they are placed as a whole.
struct texelOutlineDef {
    std::vector<point2dDef> points;
    point2dDef limit; ///< The last column and row of the texture.
    point2dDef center;
    point2dDef handle;

    /// The nearest point inside the texture.
    [[nodiscard]] point2dDef clamped(point2dDef point) const;

    /// Puts `center` in the middle of the points' box and `handle` on its largest corner.
    void resetMarks();
};

// Each gives the points after the operation, shrunk toward the pivot as far as they would leave the texture.
[[nodiscard]] std::vector<point2dDef> materialTextureTranslate(const texelOutlineDef& outline,
                                                               point2dDef offset);
[[nodiscard]] std::vector<point2dDef> materialTextureRotate(const texelOutlineDef& outline, int degrees);
[[nodiscard]] std::vector<point2dDef> materialTextureScale(const texelOutlineDef& outline, float factor);

/// Mirrors left to right about the centre mark.
[[nodiscard]] std::vector<point2dDef> materialTextureSymmetry(texelOutlineDef outline);

} // namespace vandrel
