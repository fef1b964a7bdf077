#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

enum class blobShape { sphere, box };

/// One metaball: a field that is `strength` at the centre and falls to 0 at the edge of its shape.
struct blobComponentDef {
    blobShape type = blobShape::sphere;
    vector3dDef centre;
    float radius = 0;     ///< Of a sphere.
    vector3dDef halfSize; ///< Of a box.
    float strength = 0;

    bool operator==(const blobComponentDef&) const = default;
};

/// The solid made of the points where the summed fields of the components reach `threshold`.
struct blobDef {
    float threshold = 0;
    trackedVector<blobComponentDef> components;

    [[nodiscard]] int count() const { return countOf(components); }
    bool operator==(const blobDef&) const = default;
};

/// Appends the component and gives its index.
int blobAddComponent(blobDef& blob, const blobComponentDef& component);

/// The later components move down one place. An index out of range is ignored.
void blobDelComponent(blobDef& blob, int index);

/// A sphere's radius; 0 for a box.
[[nodiscard]] float blobRay(const blobComponentDef& component);

/// The box around every component's shape. All zero for a blob without components.
[[nodiscard]] extent3dDef blobExtent(const blobDef& blob);

/// What one component adds at `point`. A box is judged along the axis of the largest plain distance, so
/// the field of an unequal box reaches beyond its shape.
[[nodiscard]] float blobComponentField(vector3dDef point, const blobComponentDef& component);

/// The summed field at `point`.
[[nodiscard]] float blobFunction(vector3dDef point, const blobDef& blob);

/// How far from its centre, along any axis, a component's field may be above 0: a sphere's radius whatever
/// its sign, as the field squares it, and a box's largest half size.
[[nodiscard]] float blobFieldReach(const blobComponentDef& component);

/// Whether `component` is of a size below 0 and its field reaches past `extent`, the blob's: a size below 0
/// bounds the extent further in than out, while its field reaches as far as that of the size above 0, so no
/// grid over the extent holds that field but where other components span it.
[[nodiscard]] bool blobFieldLeavesExtent(const blobComponentDef& component, const extent3dDef& extent);

/// False where the field cannot cross the threshold at any point, whatever grid samples it. Far from the
/// components it is 0, and a point has only the fields of components whose reaches overlap, one group of
/// them: nowhere does the field pass the sum of the strengths of one sign in one such group, so a threshold
/// beyond every group's sum (a blob of spheres of radius 0 among them) has no surface.
[[nodiscard]] bool blobMayHaveSurface(const blobDef& blob);

} // namespace vandrel
