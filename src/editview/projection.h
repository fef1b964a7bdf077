#pragma once

#include "editview/view.h"
#include "geometry/curves/float_polygon.h"
#include "geometry/queries/plane.h"

namespace vandrel {

/// In perspective, nothing nearer to the eye is drawn or picked.
constexpr float nearestViewDepth = 0.01F;

struct screenPointDef {
    pointDef pixel;
    float depth = 0;
    bool inSight = true; ///< False behind the eye of a perspective view.
};

/// The mapping between the world and the pixels of a view, as it was when this was made.
class viewProjection {
public:
    explicit viewProjection(const ed3dDrawDef& view);

    [[nodiscard]] vector3dDef right() const { return matrix.rows[0]; }
    [[nodiscard]] vector3dDef forward() const { return matrix.rows[2]; }
    [[nodiscard]] vector3dDef eye() const { return inverse.t; }
    /// Of the drawing area.
    [[nodiscard]] pointDef centre() const { return middle; }
    /// The plane through the world's origin that faces the viewer.
    [[nodiscard]] plane3dDef originPlane() const { return {.normal = forward()}; }

    [[nodiscard]] screenPointDef toScreen(vector3dDef point) const;
    /// The same in pixels to the right of and below the centre, before any rounding.
    [[nodiscard]] point2dDef offsetFromCentre(vector3dDef point) const;
    [[nodiscard]] bool isInSight(vector3dDef point) const {
        return iso || depthOf(point) >= nearestViewDepth;
    }
    [[nodiscard]] float depthOf(vector3dDef point) const { return vectorDot(forward(), point) + matrix.t.z; }

    /// The ends of the part of a segment that is in sight.
    [[nodiscard]] std::optional<std::array<pointDef, 2>> segmentToScreen(vector3dDef a, vector3dDef b) const;

    /// The point under `pointer` that is as deep as `reference`.
    [[nodiscard]] vector3dDef atDepthOf(pointDef pointer, vector3dDef reference) const;
    /// Where the line of sight through `pointer` meets the plane. None when it runs along it.
    [[nodiscard]] std::optional<vector3dDef> onPlane(pointDef pointer, const plane3dDef& plane) const;

    [[nodiscard]] bool isFrontFacing(const obj3dDef& mesh, const face3dDef& face) const;

private:
    [[nodiscard]] point2dDef offsetOfViewPoint(vector3dDef viewPoint) const;
    [[nodiscard]] pointDef pixelAt(point2dDef offset) const;
    /// The view point under `pointer` on the plane that is projected one to one.
    [[nodiscard]] vector3dDef onImagePlane(pointDef pointer) const;

    matrix3dDef matrix;
    matrix3dDef inverse;
    bool iso;
    float focal;
    float zoom;
    point2dDef scroll; ///< In view units, with y upward.
    pointDef middle;
};

} // namespace vandrel
