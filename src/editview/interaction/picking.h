#pragma once

// From the pointer to the world. Nothing behind the eye is ever picked.

#include "editview/projection.h"

namespace vandrel {

/// How many pixels a mark may lie beside the pointer, along each axis.
constexpr int pickRadius = 2;
constexpr int finePickRadius = 1;

[[nodiscard]] inline bool isUnderPointer(const screenPointDef& mark, pointDef pointer,
                                         int radius = pickRadius) {
    return mark.inSight && std::abs(mark.pixel.x - pointer.x) <= radius &&
           std::abs(mark.pixel.y - pointer.y) <= radius;
}

[[nodiscard]] bool isUnderPointer(const ed3dDrawDef& view, vector3dDef point, pointDef pointer);

/// Which of several hits wins. Of equally near ones, the first.
enum class pickRule { first, last, nearest };

struct pickStyleDef {
    pickRule rule = pickRule::first;
    int radius = pickRadius;
};

/// The place in `candidates` of the one whose `positionOf` is under the pointer.
template <class Candidates, class PositionOf>
[[nodiscard]] std::optional<int> pickPoint(const ed3dDrawDef& view, pointDef pointer,
                                           const Candidates& candidates, PositionOf positionOf,
                                           pickStyleDef style = {}) {
    const viewProjection projection(view);
    std::optional<int> picked;
    float pickedDepth = 0;
    int place = 0;
    for (const auto& candidate : candidates) {
        const screenPointDef mark = projection.toScreen(std::invoke(positionOf, candidate));
        if (isUnderPointer(mark, pointer, style.radius) &&
            (!picked || style.rule == pickRule::last || mark.depth < pickedDepth)) {
            picked = place;
            pickedDepth = mark.depth;
            if (style.rule == pickRule::first) {
                break;
            }
        }
        ++place;
    }
    return picked;
}

/// The index of the one of `points` under the pointer.
[[nodiscard]] std::optional<int> pickVertex(const ed3dDrawDef& view, pointDef pointer,
                                            std::span<const point3dDef> points, pickStyleDef style = {});

/// The first of the indices `among` whose point is under the pointer.
[[nodiscard]] std::optional<int> pickListedVertex(const ed3dDrawDef& view, pointDef pointer,
                                                  std::span<const point3dDef> points,
                                                  std::span<const int> among);

/// The point of a segment that is nearest to a point under the pointer.
struct segmentPickDef {
    vector3dDef point;
    float t = 0; ///< 0 at the first end, 1 at the second.
    screenPointDef mark;

    [[nodiscard]] bool isCloserThan(pointDef pointer, int squaredPixels) const;
};

[[nodiscard]] segmentPickDef pickOnSegment(const viewProjection& projection, vector3dDef target,
                                           vector3dDef a, vector3dDef b);

/// The grid point nearest to the point under the pointer that is as deep as `reference`.
[[nodiscard]] vector3dDef snappedAtDepthOf(const ed3dDrawDef& view, pointDef pointer, vector3dDef reference);

/// The point under the pointer that is as deep as the world's origin.
[[nodiscard]] vector3dDef onOriginPlane(const ed3dDrawDef& view, pointDef pointer);

} // namespace vandrel
