#pragma once

#include "render3d/mesh/obj3d.h"

#include <gtest/gtest.h>

#include <span>

namespace vandrel {

/// Indices in range, no two neighbouring corners at one vertex, finite numbers, planes equal to fresh ones,
/// and edges (if there are any) that join the same vertices as fresh ones and name faces that use them.
[[nodiscard]] testing::AssertionResult isSoundMesh(const obj3dDef& obj);

/// Sound, and every edge is used as often in one direction as in the other.
[[nodiscard]] testing::AssertionResult isClosedSolid(const obj3dDef& obj);

/// By summing tetrahedra; negative when the faces point inward.
[[nodiscard]] double meshVolume(const obj3dDef& obj);

[[nodiscard]] double faceArea(const obj3dDef& obj, const face3dDef& face);
[[nodiscard]] double meshArea(const obj3dDef& obj);

/// Every field of the two faces alike, the plane by its local normal and distance.
[[nodiscard]] bool sameFace(const face3dDef& a, const face3dDef& b);

/// `sameFace` for each pair; says which face differs first.
[[nodiscard]] testing::AssertionResult sameFaces(std::span<const face3dDef> a, std::span<const face3dDef> b);

[[nodiscard]] testing::AssertionResult isNear(vector3dDef actual, vector3dDef expected,
                                              float tolerance = 1e-3F);

std::ostream& operator<<(std::ostream& out, vector3dDef v);

} // namespace vandrel
