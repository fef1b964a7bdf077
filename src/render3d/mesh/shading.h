#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Drops all vertex normals and makes every face, textured or not, a flat-shaded one.
void flatObj3d(obj3dDef& obj);

/// Shades smoothly across the edges whose faces meet at less than `creaseDegrees` without being exactly
/// parallel. Faces without such an edge become flat. Needs the edges.
void phongObj3d(obj3dDef& obj, float creaseDegrees);

} // namespace vandrel
