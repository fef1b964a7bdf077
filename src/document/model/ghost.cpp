/*
 * Builds the unit circle and square used as guides, both through `guideFromOutline`. The mesh and
 * its handles stay at unit size, and only `placement` enlarges them.
 */
#include "document/model/ghost.h"

#include "base/core/fixed.h"
#include "geometry/builders/flats.h"

namespace vandrel {
namespace {

drawObj3dDef guideFromOutline(const polygon2dDef& outline) {
    constexpr vector3dDef handles[] = {{0, 0, 0}, {0.5F, 0, 0}, {1, 1, 0}};
    constexpr float startSize = 10;
    drawObj3dDef guide = drawObj3dFromObj3d(std::move(*build3dBifacesPoly(outline)), handles);
    // The handle at (1, 1, 0) thus appears at (10, 10, 0), while `controlPoints` still holds (1,
    // 1, 0).
    guide.placement = addScaleMatrix({}, startSize, startSize, 1);
    return guide;
}

} // namespace

drawObj3dDef drawObj3dFromObj3d(obj3dDef mesh, std::span<const vector3dDef> controlPoints) {
    return {.mesh = std::move(mesh), .controlPoints = {controlPoints.begin(), controlPoints.end()}};
}

drawObj3dDef ellipseDrawObj3d() {
    constexpr int degreesPerSide = 15;
    polygon2dDef circle;
    // Gives 24 points, from 0 to 345 degrees; 360 would repeat the first.
    for (int degrees = 0; degrees < 360; degrees += degreesPerSide) {
        circle.points.push_back({floatCos(degrees), floatSin(degrees)});
    }
    return guideFromOutline(circle);
}

drawObj3dDef rectangleDrawObj3d() {
    return guideFromOutline({.points = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}});
}

} // namespace vandrel
