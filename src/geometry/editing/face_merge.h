#pragma once

// Of two merged faces the one with the lower index remains. Even a refused merge may leave the two starting
// at other corners.

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Merges two neighbouring faces that are compatible, coplanar, not back to back and together convex.
bool merge3dFaces(obj3dDef& obj, int first, int second);

/// Merges two faces along the run of edges that they share, whatever their planes and materials.
bool merge3dUncheckFaces(obj3dDef& obj, int first, int second);

/// Walks the edges in order, merging the two faces of each as `merge3dFaces` does, though the
/// results may start at other corners.
void simplifyObj3d(obj3dDef& obj, const progressFunc& progress = progressEmpty);

/// Merges the faces on both sides of the edge from `a` to `b`, if they have one mode and one texture.
bool removeEgde(obj3dDef& obj, int a, int b);

} // namespace vandrel
