/*
 * Finds nearest points on lines and segments, and brings faces into two dimensions. For hit tests
 * a face is flattened by dropping one coordinate, which is quick but distorts slanted faces;
 * faceToPolygon2d measures along axes in the face's plane instead and so keeps its proportions.
 */
#include "geometry/queries/tests_3d.h"

#include "geometry/queries/tests_2d.h"

namespace vandrel {
namespace {

float parameterOfFoot(vector3dDef point, vector3dDef origin, vector3dDef direction) {
    const float squaredLength = vectorDot(direction, direction);
    return squaredLength == 0 ? 0 : vectorDot(direction, point - origin) / squaredLength;
}

bool hasCorners(const obj3dDef& obj, int face) {
    return face >= 0 && face < obj.nbFace() && obj.faces[face].nbPoints() > 0;
}

} // namespace

vector3dDef nearestPointOfLine(vector3dDef point, vector3dDef origin, vector3dDef direction) {
    return origin + direction * parameterOfFoot(point, origin, direction);
}

segmentPointDef nearestPointOfSegment(vector3dDef point, vector3dDef a, vector3dDef b) {
    // Clamping moves a foot beyond either end back to that end.
    const float t = std::clamp(parameterOfFoot(point, a, b - a), 0.0F, 1.0F);
    return {.point = vectorLerp(a, b, t), .t = t};
}

point2dDef flattenedPoint(const obj3dDef& obj, const face3dDef& face, vector3dDef point) {
    const auto [x, y, z] = point - obj.cornerPosition(face, 0);
    // Holds the size of each normal component. Dropping the largest keeps the face from collapsing
    // to a line; ties prefer z, then y.
    const vector3dDef weight = vectorMax(face.normal.local, -face.normal.local);
    if (weight.z >= weight.x && weight.z >= weight.y) {
        return {x, y};
    }
    return weight.y >= weight.x ? point2dDef{x, z} : point2dDef{y, z};
}

polygon2dDef flattenedFace(const obj3dDef& obj, const face3dDef& face) {
    polygon2dDef outline;
    outline.points.reserve(face.nbPoints());
    for (const int vertex : face.vertexIndexes) {
        outline.points.push_back(flattenedPoint(obj, face, obj.vertices[vertex].local));
    }
    return outline;
}

bool pointInFace(vector3dDef point, const obj3dDef& obj, int face) {
    // The index check must come first, since flattening reads corner 0. Point and outline share
    // axis and origin, and the distance from the plane is ignored.
    return hasCorners(obj, face) &&
           pointInPolygon2d(flattenedPoint(obj, obj.faces[face], point), flattenedFace(obj, obj.faces[face]));
}

std::optional<polygon2dDef> faceToPolygon2d(const obj3dDef& obj, int face) {
    if (!hasCorners(obj, face)) {
        return std::nullopt;
    }
    const vector3dDef normal = obj.faces[face].normal.local;
    const vector3dDef up = vectorNorm(vectorOrtho(normal));
    // Seen from the normal's tip, across points right and up points up, so the face is not
    // mirrored.
    const vector3dDef across = vectorCross(up, normal);
    polygon2dDef layout;
    for (const int vertex : obj.faces[face].vertexIndexes) {
        layout.points.push_back(
            {vectorDot(across, obj.vertices[vertex].local), vectorDot(up, obj.vertices[vertex].local)});
    }
    // These are copies of the extreme points, so the loop below can overwrite the points without
    // disturbing them.
    const auto [left, right] = std::ranges::minmax(layout.points, {}, &point2dDef::x);
    const auto [bottom, top] = std::ranges::minmax(layout.points, {}, &point2dDef::y);
    const float range = std::max(right.x - left.x, top.y - bottom.y);
    for (point2dDef& point : layout.points) {
        // One divisor for both axes keeps the shape: a 4 by 2 face fills 1 by 0.5. A face without
        // extent becomes all zeros.
        point =
            range > 0 ? point2dDef{(point.x - left.x) / range, (point.y - bottom.y) / range} : point2dDef{};
    }
    return layout;
}

} // namespace vandrel
