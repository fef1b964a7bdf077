#pragma once

#include "document/model/edit_object.h"

namespace vandrel {

/// A vertex's place in the lattice, counted in cells along each axis.
struct deformVertexDef {
    vector3dDef start;
    std::array<int, 3> cell = {};
    vector3dDef withinCell; ///< Each 0..1.
};

struct deformedObjectDef {
    editObj3dDef* object = nullptr; ///< Borrowed.
    trackedVector<deformVertexDef> vertices;
};

struct deformHandleDef {
    vector3dDef start;
    vector3dDef position;
    bool selected = false;
};

/// A lattice of handles over some objects, which bend with it.
struct deformNetDef {
    std::array<int, 3> divisions = {1, 1, 1};
    trackedVector<deformedObjectDef> objects; ///< In the order in which they were given.
    trackedVector<deformHandleDef> handles;   ///< x runs fastest, then y, then z.
    trackedVector<std::array<int, 2>> lines;  ///< The pairs of neighbouring handles.
    bool shown = true;
};

/// A net over the box of `objects`. Divisions below 1 count as 1. None without objects or when too large.
[[nodiscard]] std::optional<deformNetDef> ed3ddrawDeformInit(std::span<editObj3dDef* const> objects,
                                                             std::array<int, 3> divisions);

/// Moves every vertex from its start by a smooth blend of the displacements of the 64 handles around it, and
/// refreshes the objects. An object whose number of vertices has changed is left alone.
void ed3ddrawDeformUpdate(deformNetDef& net);

/// Puts the vertices of the objects back where they started, as cancelling does, and leaves the handles where
/// they are. Each object that this changes is first copied into `kept`, when given.
void ed3ddrawDeformGiveBack(deformNetDef& net, keptObjectsDef* kept = nullptr);

/// Puts handles and vertices back where they started.
void ed3ddrawDeformRestore(deformNetDef& net);

} // namespace vandrel
