#pragma once

// Removing vertices. The faces around a vertex are first fanned from it, and stay so when the removal is then
// refused. Each function needs a mesh with edges, and hands back the new numbers of the vertices.

#include "render3d/mesh/obj3d.h"

#include <optional>

namespace vandrel {

/// Collapses the edge, so that `a` disappears into `b`. None when no edge joins them.
std::optional<vertexMapDef> removeEdge(obj3dDef& obj, int a, int b);

/// Collapses a vertex onto its nearest neighbour. None when no face uses it.
std::optional<vertexMapDef> removeVertex(obj3dDef& obj, int vertex);

/// `removeVertex` for each in turn, numbered as they are before the call.
vertexMapDef removeVertices(obj3dDef& obj, std::span<const int> vertices);

/// Removes vertices until no edge is shorter than `minimumLength`.
vertexMapDef removeSmallEdges(obj3dDef& obj, float minimumLength);

/// Makes each of `drops` disappear into `keep`: by collapsing the edge between them, or else by welding.
vertexMapDef obj3dMergeVertices(obj3dDef& obj, int keep, std::span<const int> drops);
vertexMapDef obj3dMergeVertex(obj3dDef& obj, int keep, int drop);

} // namespace vandrel
