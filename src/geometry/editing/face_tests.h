#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// How far a corner may lie off a face's plane and still count as on it.
constexpr float planeTolerance = 1.0F / 256;

/// Whether every corner of `face` lies on the plane of `planeFace`.
[[nodiscard]] bool liesInPlaneOf(const obj3dDef& obj, const face3dDef& face, const face3dDef& planeFace);

/// Each lies in the other's plane; they may face opposite ways.
[[nodiscard]] bool is3dFacesCoplanar(const obj3dDef& obj, const face3dDef& a, const face3dDef& b);

/// Such faces must not merge: that would take the smaller away from the larger.
[[nodiscard]] bool areBackToBack(const face3dDef& a, const face3dDef& b);

/// The cross product of the two sides at `here`; zero where they are in line but for rounding.
[[nodiscard]] vector3dDef turnThrough(vector3dDef previous, vector3dDef here, vector3dDef next);

/// The same at a corner. Of consecutive corners at one place, the first has the whole turn.
[[nodiscard]] vector3dDef turnAtCorner(const obj3dDef& obj, const face3dDef& face, int corner);

/// Straight corners count as convex.
[[nodiscard]] bool is3dFaceConvex(const obj3dDef& obj, const face3dDef& face);

/// Whether two faces are drawn alike, so that they may become one.
[[nodiscard]] bool face3dCompatibles(const face3dDef& a, const face3dDef& b);

} // namespace vandrel
