/*
 * Converts between world points and the pixels of a view. On the way out, a point is taken into
 * view space, divided by its depth in perspective, then scrolled, zoomed and rounded to a pixel.
 * On the way back, `onImagePlane` undoes the scroll and zoom, and `atDepthOf` or `onPlane` settles
 * the depth that a pixel leaves open. The constructor copies all it needs, the focal length
 * included, so a projection must be made anew after the view changes.
 */
#include "editview/projection.h"

#include "render3d/scanline/lib3d.h"

namespace vandrel {
namespace {

/// Where a point at depth 0 is projected to, in view units.
constexpr float farAside = 1024;

/// Small enough for sums and differences of pixels to stay ints.
constexpr int farthestPixel = 1 << 28;

int wholePixels(float offset) {
    return std::clamp(toInt(offset), -farthestPixel, farthestPixel);
}

} // namespace

// The two scroll terms have opposite signs because `scroll` counts y upward. The middle leaves out
// the scroll bar strip: a view 418 wide has it 200 pixels from its left edge.
viewProjection::viewProjection(const ed3dDrawDef& view)
    : matrix(view.matrix), inverse(invertTransform(view.matrix)), iso(view.iso), focal(lib3dGetFov()),
      zoom(view.zoom), scroll{static_cast<float>(centredScroll - view.horizontalScroll),
                              static_cast<float>(view.verticalScroll - centredScroll)},
      middle{view.head.x + (view.head.width - viewMargin) / 2,
             view.head.y + (view.head.height - viewMargin) / 2} {}

point2dDef viewProjection::offsetOfViewPoint(vector3dDef viewPoint) const {
    point2dDef flat = {viewPoint.x, viewPoint.y};
    // Avoids a division by zero; the signs of x and y still choose the side.
    if (!iso && viewPoint.z == 0) {
        flat = {flat.x >= 0 ? farAside : -farAside, flat.y >= 0 ? farAside : -farAside};
    } else if (!iso) {
        // With a focal length of 200, x = 10 at depth 400 becomes 5, and a zoom of 2 puts it 10
        // pixels from the centre. A negative depth would mirror the point, so callers must check
        // `isInSight`.
        flat = flat * (focal / viewPoint.z);
    }
    return {(scroll.x + flat.x) * zoom, -(scroll.y + flat.y) * zoom};
}

pointDef viewProjection::pixelAt(point2dDef offset) const {
    return {middle.x + wholePixels(offset.x), middle.y + wholePixels(offset.y)};
}

point2dDef viewProjection::offsetFromCentre(vector3dDef point) const {
    return offsetOfViewPoint(pointTransform(point, matrix));
}

screenPointDef viewProjection::toScreen(vector3dDef point) const {
    return {.pixel = pixelAt(offsetFromCentre(point)), .depth = depthOf(point), .inSight = isInSight(point)};
}

std::optional<std::array<pointDef, 2>> viewProjection::segmentToScreen(vector3dDef a, vector3dDef b) const {
    // Depth changes evenly along a segment, so with both ends too near, nothing between them is in
    // sight.
    if (!isInSight(a) && !isInSight(b)) {
        return std::nullopt;
    }
    const auto endInSight = [&](vector3dDef end, vector3dDef other) {
        vector3dDef viewPoint = pointTransform(end, matrix);
        if (!isInSight(end)) {
            // The divisor cannot be 0, as one end is nearer than the limit and the other is not.
            // Depths of -1 and 1 give a share of 1.01 / 2 = 0.505.
            const float share = (nearestViewDepth - viewPoint.z) / (depthOf(other) - viewPoint.z);
            viewPoint = vectorLerp(viewPoint, pointTransform(other, matrix), share);
            viewPoint.z = nearestViewDepth;
        }
        return pixelAt(offsetOfViewPoint(viewPoint));
    };
    return std::array{endInSight(a, b), endInSight(b, a)};
}

vector3dDef viewProjection::onImagePlane(pointDef pointer) const {
    return {static_cast<float>(pointer.x - middle.x) / zoom - scroll.x,
            static_cast<float>(middle.y - pointer.y) / zoom - scroll.y, iso ? 0 : focal};
}

vector3dDef viewProjection::atDepthOf(pointDef pointer, vector3dDef reference) const {
    const float depth = depthOf(reference);
    // At twice the focal length the offset doubles, which keeps the point under the same pixel.
    // Depth 0 would draw every pixel together at the eye, hence the factor of 1.
    vector3dDef viewPoint = onImagePlane(pointer) * (iso || depth == 0 ? 1 : depth / focal);
    viewPoint.z = depth;
    const vector3dDef point = pointTransform(viewPoint, inverse);
    return isFinite(point) ? point : reference;
}

std::optional<vector3dDef> viewProjection::onPlane(pointDef pointer, const plane3dDef& plane) const {
    constexpr float flattestApproach = 0.001F;
    const vector3dDef through = onImagePlane(pointer);
    const vector3dDef start = iso ? pointTransform(through, inverse) : eye();
    // Parallel lines of sight differ in their start, perspective ones in their direction.
    const vector3dDef direction = iso ? forward() : vectorNorm(vectorTransform(through, inverse));
    const float approach = vectorDot(plane.normal, direction);
    if (std::abs(approach) < flattestApproach) {
        return std::nullopt;
    }
    // A start 10 in front of the plane with an approach of -0.5 moves 20 along the direction,
    // which closes the gap of 10.
    const vector3dDef point = start - direction * (plane.distanceTo(start) / approach);
    return isFinite(point) ? std::optional(point) : std::nullopt;
}

bool viewProjection::isFrontFacing(const obj3dDef& mesh, const face3dDef& face) const {
    if (iso) {
        return vectorDot(face.normal.local, forward()) <= 0;
    }
    // As in the renderer, a corner seen edge-on leaves the decision to the next one.
    constexpr float edgeOnMargin = 0.01F;
    constexpr int cornersAsked = 3;
    // A face without corners keeps this value and counts as facing away.
    float side = 1;
    for (int corner = 0; corner < std::min(face.nbPoints(), cornersAsked); ++corner) {
        side = vectorDot(mesh.cornerPosition(face, corner) - eye(), face.normal.local);
        if (std::abs(side) > edgeOnMargin) {
            break;
        }
    }
    return side <= 0;
}

} // namespace vandrel
