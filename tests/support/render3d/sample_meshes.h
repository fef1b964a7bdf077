#pragma once

// Meshes with planes, bounds and edges, made without the builders.

#include "base/image/raster.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

[[nodiscard]] obj3dPtr meshOf(const std::vector<vector3dDef>& vertices,
                              const std::vector<cornerArray<int>>& faces);

/// Six outward quadrangles around the origin.
[[nodiscard]] obj3dPtr sampleCube(float side = 20);

/// About `faceCount` quadrangles over -50..50 in z = 0, facing +z.
[[nodiscard]] obj3dPtr sampleGrid(int faceCount);

/// A closed ball of about `triangleCount` flat triangles.
[[nodiscard]] obj3dPtr sampleSphere(int triangleCount, float radius = 50);

/// Four squares of two cube colours.
[[nodiscard]] rasterDef sampleTexture(rgbValue first = 0xFF0000, rgbValue second = 0x0000FF, int side = 16);

/// Appends a slot for `picture` and spans it over every face.
void applySampleTexture(obj3dDef& obj, const rasterDef& picture = sampleTexture());

} // namespace vandrel
