/*
 * Turns the fault named by a terrain, plant or blob builder into a sentence for the user, with the
 * sizes or settings that led to it. Each public function passes a small table of causes and
 * callables to one lookup, which calls only the row that matches. A sentence is thus put together
 * only when its own fault has occurred. A fault outside the table gives an empty string, which
 * callers have to expect.
 */
#include "modeler/menus/build_refusals.h"

#include "base/core/limits.h"
#include "base/core/numbers.h"
#include "generators/blob/blob_grid.h"
#include "geometry/builders/height_mesh.h"

#include <fmt/format.h>

#include <functional>
#include <initializer_list>

namespace vandrel {
namespace {

/// The words of one cause that a builder names.
struct causeWordsDef {
    buildFault cause;
    // Holds lambdas and plain functions such as `coordinateRefusal` alike. The lambdas capture by
    // reference, so a row must not outlive the call that built it.
    std::function<std::string()> words;
};

/// The words of the row of `fault`. A fault without a row, one that the builder never names, has none.
std::string wordsOf(buildFault fault, std::initializer_list<causeWordsDef> rows) {
    // The first row with the cause wins, so a second row for the same cause would never be used.
    for (const causeWordsDef& row : rows) {
        if (row.cause == fault) {
            return row.words();
        }
    }
    return {};
}

/// The size below 0 of the first component whose field leaves the blob's extent, which no grid holds.
std::string negativeSizeWords(const blobDef& blob) {
    constexpr const char* axisNames[] = {"x", "y", "z"};
    // Taken once from the whole blob, because each component's field is measured against the
    // extent of them all.
    const extent3dDef extent = blobExtent(blob);
    for (const blobComponentDef& component : blob.components) {
        // A component whose field stays within the extent is passed over, even when one of its
        // sizes is below 0, since it is not what stopped the grid.
        if (!blobFieldLeavesExtent(component, extent)) {
            continue;
        }
        if (component.type == blobShape::sphere && component.radius < 0) {
            return fmt::format(
                "The blob holds a sphere of radius {}, which spans no grid: a radius is 0 or more.",
                numberText(component.radius, readBackDigits));
        }
        // The shape is part of the loop condition, so for anything but a box the body never runs.
        // Half sizes of 1, -2 and 3 are reported as y and -2: the first negative axis is named,
        // and the rest are not looked at.
        for (int axis = 0; axis < 3 && component.type == blobShape::box; ++axis) {
            if (component.halfSize[axis] < 0) {
                return fmt::format(
                    "The blob holds a box whose half size along {} is {}, which spans no grid: a "
                    "half size is 0 or more.",
                    axisNames[axis], numberText(component.halfSize[axis], readBackDigits));
            }
        }
    }
    // Reached when no sphere or box that leaves the extent has a negative size to name, so the
    // sentence stays general.
    return "The blob spans no grid: a size of its components is below 0.";
}

} // namespace

// The face count is worked out again from the field's width and height, as the fault itself
// carries no numbers.
std::string terrainRefusal(buildFault fault, const heightfieldDef& field) {
    return wordsOf(fault,
                   {{buildFault::tooLarge,
                     [&] { return meshSizeRefusal(heightMeshFaceCount(field.width, field.height)); }},
                    {buildFault::noFaces,
                     [&] {
                         // Both numbers are given because one short side is enough to fail: a
                         // field of 1 x 5 is refused however long its other side is.
                         return fmt::format(
                             "A height field of {} x {} has no faces to build: it takes at least 2 x 2.",
                             field.width, field.height);
                     }},
                    {buildFault::beyondReach, coordinateRefusal}});
}

// Only the sentence about too many faces uses the resolution; the other causes read the same at
// any value.
std::string plantRefusal(buildFault fault, int curveResolution) {
    return wordsOf(fault,
                   {{buildFault::tooLarge,
                     [&] {
                         return fmt::format(
                             "At a curve resolution of {}, the plant would have too many faces: {}.",
                             curveResolution, meshLimitWords());
                     }},
                    {buildFault::noFaces, [] { return std::string("The plant has no faces to build."); }},
                    {buildFault::beyondReach, coordinateRefusal}});
}

std::string blobRefusal(buildFault fault, const blobDef& blob, float gridStep) {
    // Both texts are made before the table because several rows share them. The rows refer to
    // them, and they last until the lookup returns.
    const std::string step = numberText(gridStep, readBackDigits);
    const std::string threshold = numberText(blob.threshold, readBackDigits);
    return wordsOf(
        fault,
        {{buildFault::tooLarge,
          [&] {
              return fmt::format("At a grid step of {}, the blob would have too many faces: {}.", step,
                                 meshLimitWords());
          }},
         {buildFault::gridTooLarge,
          [&] {
              // Names the limit rather than the number of points the step would need.
              return fmt::format("A grid step of {} needs more than the {} points that a grid may have.",
                                 step, maxBlobGridPoints);
          }},
         {buildFault::noFaces,
          [&] { return fmt::format("The blob has no surface at the threshold {}.", threshold); }},
         {buildFault::tooCoarse,
          [&] {
              // Differs from `noFaces` in that a surface may still exist between the grid points,
              // so the step is named along with the threshold and a finer one is suggested.
              return fmt::format(
                  "A grid step of {} meets no surface of the blob at the threshold {}; a finer one may.",
                  step, threshold);
          }},
         {buildFault::negativeSize, [&] { return negativeSizeWords(blob); }},
         {buildFault::beyondReach, coordinateRefusal}});
}

} // namespace vandrel
