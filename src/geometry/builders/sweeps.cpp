#include "geometry/builders/sweeps.h"

#include "base/core/fixed.h"
#include "geometry/builders/assembly.h"
#include "geometry/editing/convex_split.h"

namespace vandrel {
namespace {

constexpr vector3dDef zAxis = {0, 0, 1};

/// The unit direction of the path at a point. Where the path stops or doubles back, that of the nearest
/// segment that has a length.
vector3dDef pathDirection(const polygon3dDef& path, int index) {
    const auto chord = [&](int from, int to) {
        return path.points[std::min(to, path.nbPoints() - 1)].local - path.points[std::max(from, 0)].local;
    };
    vector3dDef direction = chord(index - 1, index + 1);
    for (int distance = 0; distance < path.nbPoints() && vectorLen(direction) == 0; ++distance) {
        direction = chord(index - distance - 1, index);
        if (vectorLen(direction) == 0) {
            direction = chord(index, index + distance + 1);
        }
    }
    return vectorLen(direction) == 0 ? zAxis : vectorNorm(direction);
}

/// `order` lists the vertices of the first ring counter-clockwise.
void addExtrusionFaces(obj3dDef& obj, cornerArray<int> order, int ringCount) {
    const int ringSize = order.size();
    addFlatFace(obj, reversedCorners(order));
    for (int band = 0; band + 1 < ringCount; ++band) {
        for (int i = 0; i < ringSize; ++i) {
            const int from = band * ringSize + order[i];
            const int to = band * ringSize + order[(i + 1) % ringSize];
            addFlatFace(obj, {to, to + ringSize, from + ringSize, from});
        }
    }
    for (int& vertex : order) {
        vertex += (ringCount - 1) * ringSize;
    }
    addFlatFace(obj, std::move(order));
}

/// A profile point, and how its copy of the path is turned.
struct skinColumnDef {
    point2dDef foot;
    matrix3dDef turn;
    int next = 0; ///< The column after it in its profile.
};

/// The whole-degree turn about z that carries +x onto `direction`; none for a zero direction.
matrix3dDef turnToward(point2dDef direction) {
    const vector3dDef unit = vectorNorm({direction.x, direction.y, 0});
    const int degrees = unit == vector3dDef{} ? 0 : toInt(floatArcCos(unit.x) + 0.5);
    return axeRotate(zAxis, unit.y < 0 ? -degrees : degrees);
}

std::vector<skinColumnDef> skinColumns(std::span<const polygon2dDef> profiles) {
    std::vector<skinColumnDef> columns;
    for (const polygon2dDef& profile : profiles) {
        const int first = countOf(columns);
        const int count = profile.nbPoints();
        for (int i = 0; i < count; ++i) {
            const int next = (i + 1) % count;
            columns.push_back(
                {.foot = profile.points[i],
                 .turn = turnToward(profile.points[wrapIndex(i - 1, count)] - profile.points[next]),
                 .next = first + next});
        }
    }
    return columns;
}

} // namespace

obj3dPtr build3dExtrude(const polygon2dDef& profile, const polygon3dDef& path, bool convexCaps) {
    const double ringSize = profile.nbPoints();
    obj3dPtr obj = newSizedObj3d(ringSize * path.nbPoints(), ringSize * (path.nbPoints() - 1) + 2);
    if (!obj || profile.nbPoints() < 3 || path.nbPoints() < 2) {
        return nullptr;
    }
    const obj3dPtr section = polygon2dTo1FaceObj3d(profile);
    for (int ring = 0; ring < path.nbPoints(); ++ring) {
        const matrix3dDef place = matrixMoveTo({}, zAxis, path.points[ring].local, pathDirection(path, ring));
        for (const point3dDef& vertex : section->vertices) {
            obj->addVertex(pointTransform(vertex.local, place));
        }
    }
    addExtrusionFaces(*obj, section->faces[0].vertexIndexes, path.nbPoints());
    finishObj3d(*obj);
    if (convexCaps) {
        concaveFaceToConvexFaces(*obj, 0);
        concaveFaceToConvexFaces(*obj, obj->nbFace() - 1);
    }
    return obj;
}

obj3dPtr build3dSkin(std::span<const polygon2dDef> profiles, const polygon3dDef& path) {
    if (profiles.empty() || path.points.empty() ||
        std::ranges::any_of(profiles, [](const polygon2dDef& profile) { return profile.nbPoints() < 3; })) {
        return nullptr;
    }
    const std::vector<skinColumnDef> columns = skinColumns(profiles);
    const int ringSize = countOf(columns);
    const double vertexCount = static_cast<double>(ringSize) * path.nbPoints();
    obj3dPtr obj = newSizedObj3d(vertexCount, vertexCount - ringSize);
    if (!obj) {
        return nullptr;
    }
    for (const point3dDef& point : path.points) {
        for (const skinColumnDef& column : columns) {
            const vector3dDef offset = vectorTransform(point.local - path.points[0].local, column.turn);
            obj->addVertex({column.foot.x + offset.x, column.foot.y + offset.y, point.local.z});
        }
    }
    for (int ring = 0; ring + ringSize < obj->nbVertex(); ring += ringSize) {
        for (int i = 0; i < ringSize; ++i) {
            const int next = ring + columns[i].next;
            addFlatFace(*obj, {ring + i, next, next + ringSize, ring + i + ringSize});
        }
    }
    finishObj3d(*obj);
    return obj;
}

} // namespace vandrel
