#pragma once

// These change the samples only; the texture is left as it was.

#include "base/core/clock.h"
#include "base/effects/filters.h"
#include "generators/terrain/heightfield.h"
#include "geometry/curves/float_polygon.h"

namespace vandrel {

/// Sample by sample. Nothing changes when the sizes differ.
void heightfieldAdd(heightfieldDef& field, const heightfieldDef& other);
void heightfieldMult(heightfieldDef& field, const heightfieldDef& other);

/// Adds only where `field` is at least `threshold`.
void heightfieldAddIfHigher(heightfieldDef& field, const heightfieldDef& other, float threshold);

void heightfieldInc(heightfieldDef& field, float value);
void heightfieldScale(heightfieldDef& field, float factor);

/// Convolution in which the border samples repeat outward.
void heightfieldFilter(heightfieldDef& field, const kernelDef<5>& kernel);

/// Shifts the samples sideways, smoothly and by up to about `amplitude` samples.
void heightfieldPertub(heightfieldDef& field, int amplitude, std::uint32_t seed = clockSeed());

/// Adds a round brush whose `profile` is a polyline of (distance from the centre, height).
void heightfieldDraw(heightfieldDef& field, const polygon2dDef& profile, int centreColumn, int centreRow);

/// Lets rain run downhill from every sample. Land is lowered by `amount` for each drop that leaves it;
/// hollows, and water at or below height 0, are raised by `amount`.
void heightfieldErode(heightfieldDef& field, float amount);

/// A few gentle passes of erosion, each one smoothed.
void weatherTerrain(heightfieldDef& field);

} // namespace vandrel
