#include "generators/blob/blob.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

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

constexpr int noGroup = -1;

/// A reach stretched over what float distances round away: a field may be above 0 where a point lies as
/// far as this from the centre.
double widenedReach(const blobComponentDef& component) {
    constexpr double roundingShare = 1e-5;
    constexpr double roundingFloor = 1e-20;
    return double{blobFieldReach(component)} * (1 + roundingShare) + roundingFloor;
}

/// Whether some point may have the fields of both: their reaches overlap.
bool fieldsMeet(const blobComponentDef& a, const blobComponentDef& b) {
    const double reach = widenedReach(a) + widenedReach(b);
    double squared = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const double apart = double{a.centre[axis]} - b.centre[axis];
        if (!(std::abs(apart) < reach)) {
            return false;
        }
        squared += apart * apart;
    }
    return a.type != blobShape::sphere || b.type != blobShape::sphere || squared < reach * reach;
}

/// The group of each component, numbered from 0: components whose reaches overlap, and the components that
/// overlap those, share one. `noGroup` for a component whose field is 0 everywhere.
struct blobGroupsDef {
    std::vector<int> groupOf;
    int count = 0;
};

blobGroupsDef groupsThatMeet(const blobDef& blob) {
    const auto& components = blob.components;
    std::vector<int> leader(components.size());
    std::iota(leader.begin(), leader.end(), 0);
    const auto leaderOf = [&](int index) {
        while (leader[index] != index) {
            index = leader[index] = leader[leader[index]];
        }
        return index;
    };
    std::vector<int> adding;
    for (int index = 0; index < countOf(components); ++index) {
        if (blobFieldReach(components[index]) != 0) {
            adding.push_back(index);
        }
    }
    const auto low = [&](int index) {
        return double{components[index].centre.x} - widenedReach(components[index]);
    };
    const auto high = [&](int index) {
        return double{components[index].centre.x} + widenedReach(components[index]);
    };
    const bool finite = std::ranges::all_of(adding, [&](int index) {
        return std::isfinite(low(index)) && std::isfinite(high(index)) &&
               std::isfinite(vectorDot(components[index].centre, components[index].centre));
    });
    if (!finite) {
        // Where a bound is not finite, every component is taken to meet every other.
        for (const int index : adding) {
            leader[index] = adding.front();
        }
    } else {
        // Sweeps along x: a component meets only those whose reach along x is not behind its own.
        std::ranges::sort(adding, {}, low);
        std::vector<int> open;
        for (const int index : adding) {
            std::erase_if(open, [&](int other) { return high(other) < low(index); });
            for (const int other : open) {
                if (fieldsMeet(components[index], components[other])) {
                    leader[leaderOf(index)] = leaderOf(other);
                }
            }
            open.push_back(index);
        }
    }
    blobGroupsDef groups = {.groupOf = std::vector<int>(components.size(), noGroup)};
    std::vector<int> numberOfLeader(components.size(), noGroup);
    for (const int index : adding) {
        int& number = numberOfLeader[leaderOf(index)];
        if (number == noGroup) {
            number = groups.count++;
        }
        groups.groupOf[index] = number;
    }
    return groups;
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

float blobFieldReach(const blobComponentDef& component) {
    const vector3dDef half = component.halfSize;
    return component.type == blobShape::sphere
               ? std::abs(component.radius)
               : std::max({std::abs(half.x), std::abs(half.y), std::abs(half.z)});
}

bool blobFieldLeavesExtent(const blobComponentDef& component, const extent3dDef& extent) {
    const vector3dDef half = component.halfSize;
    const bool negative =
        component.type == blobShape::sphere ? component.radius < 0 : half.x < 0 || half.y < 0 || half.z < 0;
    const float reach = blobFieldReach(component);
    return negative && std::ranges::any_of(std::array{0, 1, 2}, [&](int axis) {
               return component.centre[axis] - reach < extent.min[axis] ||
                      component.centre[axis] + reach > extent.max[axis];
           });
}

bool blobMayHaveSurface(const blobDef& blob) {
    // Each component adds at most its strength, and float sums grow with their terms, so the field of a
    // point lies within the two sums of its group, taken in the blob's order as the field is.
    const auto [groupOf, count] = groupsThatMeet(blob);
    std::vector<float> highest(count);
    std::vector<float> lowest(count);
    for (int index = 0; index < blob.count(); ++index) {
        if (const int group = groupOf[index]; group != noGroup) {
            const float strength = blob.components[index].strength;
            (strength > 0 ? highest : lowest)[group] += strength;
        }
    }
    // A point is inside where the field is at least the threshold.
    const float threshold = blob.threshold;
    for (int group = 0; group < count; ++group) {
        if (threshold > 0 ? !(highest[group] < threshold) : !(lowest[group] >= threshold)) {
            return true;
        }
    }
    return false;
}

} // namespace vandrel
