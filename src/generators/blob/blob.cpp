#include "generators/blob/blob.h"

namespace vandrel {
namespace {

float falloff(float squaredDistance, float reach, float strength) {
    const float squaredReach = reach * reach;
    return squaredDistance < squaredReach ? (1 - squaredDistance / squaredReach) * strength : 0;
}

extent3dDef shapeExtent(const blobComponentDef& component) {
    const float radius = component.radius;
    const vector3dDef half =
        component.type == blobShape::sphere ? vector3dDef{radius, radius, radius} : component.halfSize;
    return {component.centre - half, component.centre + half};
}

} // namespace

int blobAddComponent(blobDef& blob, const blobComponentDef& component) {
    blob.components.push_back(component);
    return blob.count() - 1;
}

void blobDelComponent(blobDef& blob, int index) {
    if (index >= 0 && index < blob.count()) {
        blob.components.erase(blob.components.begin() + index);
    }
}

float blobRay(const blobComponentDef& component) {
    return component.type == blobShape::sphere ? component.radius : 0;
}

extent3dDef blobExtent(const blobDef& blob) {
    if (blob.components.empty()) {
        return {};
    }
    extent3dDef extent = shapeExtent(blob.components.front());
    for (const blobComponentDef& component : blob.components) {
        const extent3dDef shape = shapeExtent(component);
        extent = {vectorMin(extent.min, shape.min), vectorMax(extent.max, shape.max)};
    }
    return extent;
}

float blobComponentField(vector3dDef point, const blobComponentDef& component) {
    const vector3dDef offset = component.centre - point;
    if (component.type == blobShape::sphere) {
        return falloff(vectorDot(offset, offset), component.radius, component.strength);
    }
    const auto squared = [&](int axis) { return offset[axis] * offset[axis]; };
    const int farthest = std::ranges::max({0, 1, 2}, {}, squared);
    return falloff(squared(farthest), component.halfSize[farthest], component.strength);
}

float blobFunction(vector3dDef point, const blobDef& blob) {
    float sum = 0;
    for (const blobComponentDef& component : blob.components) {
        sum += blobComponentField(point, component);
    }
    return sum;
}

bool blobMayHaveSurface(const blobDef& blob) {
    // Each component adds at most its strength, and float sums grow with their terms, so the field lies
    // within these two sums wherever it is sampled.
    float highest = 0;
    float lowest = 0;
    for (const blobComponentDef& component : blob.components) {
        const bool addsNothing =
            component.type == blobShape::sphere ? component.radius == 0 : component.halfSize == vector3dDef{};
        if (!addsNothing) {
            (component.strength > 0 ? highest : lowest) += component.strength;
        }
    }
    // A point is inside where the field is at least the threshold.
    const float threshold = blob.threshold;
    return threshold > 0 ? !(highest < threshold) : !(lowest >= threshold);
}

} // namespace vandrel
