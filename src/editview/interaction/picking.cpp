/*
 * Links the pointer to vertices, segments and points in space by way of viewProjection, leaving
 * the search among candidates to pickPoint.
 */
#include "editview/interaction/picking.h"

#include "document/editing/grid_snap.h"
#include "geometry/queries/tests_3d.h"

namespace vandrel {

bool isUnderPointer(const ed3dDrawDef& view, vector3dDef point, pointDef pointer) {
    return isUnderPointer(viewProjection(view).toScreen(point), pointer);
}

std::optional<int> pickVertex(const ed3dDrawDef& view, pointDef pointer, std::span<const point3dDef> points,
                              pickStyleDef style) {
    return pickPoint(view, pointer, points, &point3dDef::local, style);
}

std::optional<int> pickListedVertex(const ed3dDrawDef& view, pointDef pointer,
                                    std::span<const point3dDef> points, std::span<const int> among) {
    const auto place = pickPoint(view, pointer, among, [points](int index) { return points[index].local; });
    // pickPoint gives a place in `among`, not a vertex: with {7, 2, 9} and vertex 2 under the
    // pointer, the place is 1 and among[1] is 2.
    return place ? std::optional(among[*place]) : std::nullopt;
}

bool segmentPickDef::isCloserThan(pointDef pointer, int squaredPixels) const {
    // Held in 64 bits because the square of a far-off mark, say 50000 pixels away, exceeds a
    // 32-bit int.
    const std::int64_t dx = mark.pixel.x - pointer.x;
    const std::int64_t dy = mark.pixel.y - pointer.y;
    return mark.inSight && dx * dx + dy * dy < squaredPixels;
}

segmentPickDef pickOnSegment(const viewProjection& projection, vector3dDef target, vector3dDef a,
                             vector3dDef b) {
    const auto [point, t] = nearestPointOfSegment(target, a, b);
    return {.point = point, .t = t, .mark = projection.toScreen(point)};
}

vector3dDef snappedAtDepthOf(const ed3dDrawDef& view, pointDef pointer, vector3dDef reference) {
    // Snapping comes last, so the result may end up slightly off the depth of `reference`.
    return ed3ddrawToGrid(*view.document, viewProjection(view).atDepthOf(pointer, reference));
}

vector3dDef onOriginPlane(const ed3dDrawDef& view, pointDef pointer) {
    const viewProjection projection(view);
    // If the projection finds no point on the plane, a default vector is returned instead.
    return projection.onPlane(pointer, projection.originPlane()).value_or(vector3dDef{});
}

} // namespace vandrel
