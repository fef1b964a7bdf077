#include "geometry/curves/even_spacing.h"

#include "base/core/fixed.h"
#include "geometry/builders/assembly.h"

namespace vandrel {

polygon2dDef regularPolygon2d(int count, float radius) {
    polygon2dDef polygon;
    for (int point = 0; point < count; ++point) {
        const int degrees = stepAngle(point, count);
        polygon.points.push_back({radius * floatCos(degrees), radius * floatSin(degrees)});
    }
    return polygon;
}

std::vector<vector3dDef> pointsAlongPath(const polygon3dDef& path, int count) {
    if (count < 2 || path.nbPoints() < 2) {
        return {};
    }
    std::vector<float> distanceTo = {0};
    for (int point = 1; point < path.nbPoints(); ++point) {
        distanceTo.push_back(distanceTo.back() +
                             vectorLen(path.points[point].local - path.points[point - 1].local));
    }
    std::vector<vector3dDef> samples;
    int segment = 0;
    for (int sample = 0; sample < count; ++sample) {
        const float distance = static_cast<float>(sample) * distanceTo.back() / static_cast<float>(count - 1);
        while (segment + 2 < path.nbPoints() && distance > distanceTo[segment + 1]) {
            ++segment;
        }
        const float length = distanceTo[segment + 1] - distanceTo[segment];
        const float t = length > 0 ? (distance - distanceTo[segment]) / length : 0;
        samples.push_back(vectorLerp(path.points[segment].local, path.points[segment + 1].local, t));
    }
    return samples;
}

} // namespace vandrel
