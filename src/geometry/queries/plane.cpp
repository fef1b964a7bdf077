/*
 * Builds planes, picks out the vertices in front of them and projects points to plane coordinates.
 */
#include "geometry/queries/plane.h"

namespace vandrel {

std::optional<plane3dDef> planeThrough3Points(vector3dDef p1, vector3dDef p2, vector3dDef p3) {
    constexpr float shortestNormal = 0.001F;
    const vector3dDef across = vectorCross(p1 - p2, p1 - p3);
    // The length is twice the triangle's area, so tiny triangles are refused too: legs of 0.03 at
    // a right angle give 0.0009. The negated test also refuses NaN.
    if (!(vectorLen(across) >= shortestNormal)) {
        return std::nullopt;
    }
    const vector3dDef normal = vectorNorm(across);
    return plane3dDef{.normal = normal, .D = vectorDot(normal, p1)};
}

std::vector<int> verticesInsidePlaneList(const obj3dDef& obj, std::span<const plane3dDef> planes) {
    std::vector<int> inside;
    // all_of is true for an empty list, so without the check for planes every vertex would be
    // returned.
    for (int vertex = obj.nbVertex() - 1; vertex >= 0 && !planes.empty(); --vertex) {
        if (std::ranges::all_of(planes, [&](const plane3dDef& plane) {
                return plane.distanceTo(obj.vertices[vertex].local) > 0;
            })) {
            inside.push_back(vertex);
        }
    }
    return inside;
}

std::vector<int> verticesInsidePlane(const obj3dDef& obj, const plane3dDef& plane) {
    return verticesInsidePlaneList(obj, {&plane, 1});
}

void pointsTo2dViewCoord(std::span<point3dDef> points, vector3dDef direction) {
    const vector3dDef xAxis = vectorNorm(vectorOrtho(direction));
    const vector3dDef yAxis = vectorNorm(vectorCross(direction, xAxis));
    // Only x and y of the view slot change; its z keeps the old value.
    for (point3dDef& point : points) {
        point.view.x = vectorDot(point.local, xAxis);
        point.view.y = vectorDot(point.local, yAxis);
    }
}

} // namespace vandrel
