#pragma once

#include "geometry/curves/float_polygon.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// A closed solid with a copy of the profile centred on every path point, standing across the path.
/// Null for a profile under 3 points, a path under 2 or too many faces.
[[nodiscard]] obj3dPtr build3dExtrude(const polygon2dDef& profile, const polygon3dDef& path, bool convexCaps);

/// Tubes without caps: every profile point follows its own copy of the path, turned about the vertical to
/// lie along the profile. Null without a profile or path, for a profile under 3 points or too many faces.
[[nodiscard]] obj3dPtr build3dSkin(std::span<const polygon2dDef> profiles, const polygon3dDef& path);

[[nodiscard]] inline obj3dPtr build3dSkin(const polygon2dDef& profile, const polygon3dDef& path) {
    return build3dSkin(std::span(&profile, 1), path);
}

} // namespace vandrel
