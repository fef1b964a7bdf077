/*
 * Samples an expression over a grid of x and y and builds a height mesh from the values; it also
 * explains refusals to the user and stores the equation as a chunk. The range checks and the
 * builder share sampleCount, so a message and the mesh agree on the size. Building evaluates the
 * text anew at every sample and gives up at the first one without a value.
 */
#include "generators/surface/equation3d.h"

#include "base/core/limits.h"
#include "generators/surface/expression.h"
#include "geometry/builders/height_mesh.h"

#include <fmt/format.h>

namespace vandrel {
namespace {

float usableStep(const sampleRangeDef& range) {
    return range.step == 0 ? 1 : std::abs(range.step);
}

// From -10 to 10 in steps of 1 this gives 20 samples, -10 to 9. A `max` below `min` gives a
// negative count.
int sampleCount(const sampleRangeDef& range) {
    return toInt((range.max - range.min) / usableStep(range));
}

void writeRange(byteWriter& out, const sampleRangeDef& range) {
    out.f32(range.min);
    out.f32(range.max);
    out.f32(range.step);
}

sampleRangeDef readRange(byteReader& in) {
    // Braces evaluate their members from left to right, so the reads follow the order in
    // writeRange.
    return {.min = in.f32(), .max = in.f32(), .step = in.f32()};
}

} // namespace

std::string surfaceRangeRefusal(const equation3dDef& equation) {
    const int columns = sampleCount(equation.x);
    const int rows = sampleCount(equation.y);
    if (columns < 2 || rows < 2) {
        // A reversed range has a negative count, which is shown as 0.
        return fmt::format("The ranges give {} x {} samples: a surface needs 2 or more on each axis.",
                           std::max(columns, 0), std::max(rows, 0));
    }
    return meshSizeRefusal(heightMeshFaceCount(columns, rows));
}

std::string surfaceExpressionRefusal(const equation3dDef& equation) {
    // Every name but x and y is 0, so whether the text reads does not depend on the sample.
    const std::optional<expressionFaultDef> fault =
        expressionFault(equation.expression, [](std::string_view /*name*/) { return 0.0; });
    if (!fault) {
        return {};
    }
    // Position 0 is reserved for a blank text; real positions count from 1.
    if (fault->position == 0) {
        return "The expression is empty.";
    }
    // One past the last character means that the text stopped too early, as "2+" does at position
    // 3.
    if (fault->position > countOf(equation.expression)) {
        return fmt::format("At the end: {}.", fault->reason);
    }
    return fmt::format("At character {}: {}.", fault->position, fault->reason);
}

obj3dPtr build3dSurface(const equation3dDef& equation) {
    // Comes first so that the grid has a valid size before anything is sampled.
    if (!surfaceRangeRefusal(equation).empty()) {
        return nullptr;
    }
    const int columns = sampleCount(equation.x);
    const int rows = sampleCount(equation.y);
    double x = 0;
    double y = equation.y.min;
    // Captures x and y by reference, so the loops below change what it answers without building it
    // again. The evaluator passes names in lower case, so "X" also finds x.
    const variableFunc equation3dGetVariable = [&](std::string_view name) {
        return name == "x" ? x : name == "y" ? y : 0;
    };
    std::vector<float> heights;
    for (int row = 0; row < rows; ++row, y += usableStep(equation.y)) {
        // Each row starts again at the left; heights are stored row by row, `columns` values in
        // each.
        x = equation.x.min;
        for (int column = 0; column < columns; ++column, x += usableStep(equation.x)) {
            const std::optional<double> value = evaluate(equation.expression, equation3dGetVariable);
            if (!value) {
                return nullptr;
            }
            heights.push_back(static_cast<float>(toInt(*value)));
        }
    }
    return build3dHighField(columns, rows, heights, 1, nullptr);
}

void writeEquation3dChunk(byteWriter& out, const equation3dDef& equation) {
    writeChunk(out, equation3dTag, [&] {
        writeRange(out, equation.x);
        writeRange(out, equation.y);
        writeStringChunk(out, equation.expression);
    });
}

std::optional<equation3dDef> readEquation3dChunk(byteReader& payload) {
    // The x range is read before the y range, as written.
    equation3dDef equation = {.x = readRange(payload), .y = readRange(payload)};
    const bool isWhole = walkChunks(payload, [&](chunkDef& chunk) {
        if (chunk.is(stringTag)) {
            equation.expression = readStringChunk(chunk.payload);
        }
        return true;
    });
    return isWhole ? std::optional(std::move(equation)) : std::nullopt;
}

} // namespace vandrel
