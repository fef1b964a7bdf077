#pragma once

#include "base/io/chunk.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// The samples min, min + step, ... that end at least one step below `max`.
struct sampleRangeDef {
    float min = -10;
    float max = 10;
    float step = 1; ///< Its sign is ignored, and 0 counts as 1.

    bool operator==(const sampleRangeDef&) const = default;
};

/// The surface z = `expression` of x and y. Any other name in the expression is 0.
struct equation3dDef {
    std::string expression;
    sampleRangeDef x;
    sampleRangeDef y;

    bool operator==(const equation3dDef&) const = default;
};

/// A centred grid of triangles, one unit a sample, with heights truncated to integers. Null when the
/// expression is faulty, or the ranges give fewer than two samples or too many; the caller tells the user.
[[nodiscard]] obj3dPtr build3dSurface(const equation3dDef& equation);

/// Why the ranges give no surface (too few samples on an axis, or too many faces), for the user; empty when
/// they give one.
[[nodiscard]] std::string surfaceRangeRefusal(const equation3dDef& equation);

/// What is wrong in the expression, and where, for the user: "At character 3: an operator or \")\" is
/// expected."; empty when it gives a value at every sample.
[[nodiscard]] std::string surfaceExpressionRefusal(const equation3dDef& equation);

constexpr chunkTag equation3dTag = "surfac3d";

void writeEquation3dChunk(byteWriter& out, const equation3dDef& equation);
[[nodiscard]] std::optional<equation3dDef> readEquation3dChunk(byteReader& payload);

} // namespace vandrel
