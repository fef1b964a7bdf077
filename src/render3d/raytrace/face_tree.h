#pragma once

#include "render3d/raytrace/ray_hit.h"

#include <array>

namespace vandrel {

/// A box as the lowest x, y and z, then the highest, so that a side can be picked by its offset.
using boxSidesDef = std::array<float, 6>;

/// A hierarchy of boxes over the faces of one mesh. It only spares `rayHitFace` the faces that a ray cannot
/// hit, so its answers are those of testing them all. It borrows the mesh.
class faceTree {
public:
    /// Built on up to `threads` threads; the tree is the same for any number.
    explicit faceTree(const obj3dDef& obj, int threads = 1);

    /// The largest magnitude among the coordinates of its boxes.
    [[nodiscard]] float reach() const;

    /// Grows every box by `margin`, which must cover the rounding of a hit point.
    void pad(float margin);

    /// The nearest hit before `limit`; of equally near ones, that of the earliest face.
    [[nodiscard]] std::optional<rayHitDef> nearestHit(const rayDef& ray, float limit) const;

    [[nodiscard]] bool hitsBefore(const rayDef& ray, float limit) const;

private:
    struct boxedFaceDef {
        extent3dDef box;
        vector3dDef centre; ///< Of the box.
        int face = 0;
    };

    /// A leaf holds a face. The children of any other node are `firstChild` and the node after it.
    struct nodeDef {
        boxSidesDef box{};
        int face = 0;
        int firstChild = 0;

        [[nodiscard]] bool isLeaf() const { return firstChild == 0; }
    };

    /// The faces from `first` to `end` that rays can hit, with their boxes, in order. Those with data that
    /// is not finite go to `unboxed`.
    [[nodiscard]] std::vector<boxedFaceDef> boxedFaces(int first, int end, std::vector<int>& unboxed) const;

    /// Fills `node` and its descendants, which take the 2 (n - 1) nodes from `firstFree` for n faces.
    void build(int node, std::span<boxedFaceDef> faces, int depth, int firstFree, int threads);

    template <class OnHit>
    void search(const rayDef& ray, const float& limit, OnHit onHit) const;

    const obj3dDef* obj;
    trackedVector<nodeDef> nodes;
    std::vector<int> unboxedFaces; ///< With data that is not finite. Every ray tests them.
};

/// Finds hits with one tree for each mesh.
class sceneTrees final : public hitFinder {
public:
    /// Rays must start at `eye` or on the meshes. Built on up to `threads` threads.
    sceneTrees(std::span<const obj3dDef* const> objects, vector3dDef eye, int threads = 1);

    [[nodiscard]] std::optional<rayHitDef> nearestHit(const rayDef& ray) const override;
    [[nodiscard]] bool isBlocked(const rayDef& ray, float distance) const override;

private:
    std::vector<faceTree> trees;
};

} // namespace vandrel
