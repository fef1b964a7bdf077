#pragma once

#include "generators/plant/lsystem.h"
#include "geometry/builders/plane_shape.h"

namespace vandrel {

/// A leaf that stands on the lowest vertex of `object` and points toward the object's own origin.
[[nodiscard]] lsystemSymbolDef leafSymbol(char symbol, obj3dDef object);

constexpr rgbValue leafGreen = 0x00FF00;

[[nodiscard]] planeShapeDef defaultLeafShape();

/// A flat, two-sided green leaf, 10 units long.
[[nodiscard]] obj3dPtr plantDefaultLeaf();

/// The bush that a new plant starts from, at generation 0 and with a seed drawn from `vdRand`.
[[nodiscard]] lsystemDef defaultPlant();

} // namespace vandrel
