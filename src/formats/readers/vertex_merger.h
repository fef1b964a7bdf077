#pragma once

#include "render3d/mesh/obj3d.h"

#include <vector>

namespace vandrel {

/// Builds a mesh from faces that give their corners by position. Exactly equal positions share a vertex; one
/// that holds a NaN, equal to none, has a vertex of its own.
class vertexMerger {
public:
    /// The vertex at `position`; appended when it is the first there.
    int vertexAt(vector3dDef position);

    obj3dDef mesh; ///< Only `vertexAt` may add vertices to it.

private:
    int& slotFor(vector3dDef position);
    void grow();

    std::vector<int> slots; ///< An open hash table of vertex indices, at most half full.
};

} // namespace vandrel
