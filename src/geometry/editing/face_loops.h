#pragma once

#include "geometry/editing/face_corners.h"

namespace vandrel {

/// The flat, untextured faces into which `edges` divide `face`, wound like it; some may be concave. The edges
/// join corners of the face and other vertices in its plane. Dangling edges are ignored; edges that cross
/// without a vertex, and loops that nothing joins to the outline, give faces that overlap.
[[nodiscard]] faceListDef facesBoundedByEdges(const obj3dDef& obj, const face3dDef& face,
                                              std::span<const segmentDef> edges);

} // namespace vandrel
