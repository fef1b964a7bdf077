#pragma once

// New vertices on an edge. Every face that has the edge gains them as corners, with blended texels and
// normals.

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Appends a vertex `t` (clamped to 0..1) of the way from `a` to `b`. False for a bad index.
bool obj3dAddVertex(obj3dDef& obj, int a, int b, float t);

/// Cuts edge number `edge` into equal parts. False for a bad index, fewer than 2 parts or too many.
bool cut3dEgde(obj3dDef& obj, int edge, int parts);

} // namespace vandrel
