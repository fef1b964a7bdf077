#pragma once

// The topology of one grid cube. Corner c lies one cell further along x, y and z for its bits 4, 2 and 1.

#include <array>
#include <cstdint>
#include <vector>

namespace vandrel {

/// A cube edge as its two corners, the smaller first.
using cubeEdgeDef = std::array<int, 2>;

/// The edges that one piece of surface crosses, clockwise when seen from outside the solid.
using cubePolygonDef = std::vector<cubeEdgeDef>;

/// The pieces of surface in a cube whose corner c is inside the solid when bit c is set. Two cubes always
/// cut the face that they share alike, so the pieces join without holes.
[[nodiscard]] const std::vector<cubePolygonDef>& cubePolygons(std::uint8_t insideCorners);

} // namespace vandrel
