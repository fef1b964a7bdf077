/*
 * Shows a heightfield as a landscape seen by a moving viewer, by marching rays over a repeating
 * height map. A view is built once from a field and its texture, and then holds its own colours
 * and heights. Moves change just the viewer's place, height, horizon and angle, and each frame is
 * drawn afresh from them. A frame sends out one ray for each column, which climbs the screen from
 * the bottom row as it meets higher ground.
 */
#include "generators/terrain/voxel_view.h"

#include "base/core/fixed.h"

namespace vandrel {
namespace {

constexpr int turnStep = 26;
constexpr int riseStep = 8;
constexpr int tiltStep = 2;
constexpr int walkStep = 8;

constexpr int raySteps = 200;
// A ray's slope is its rise over one step of this many cells, so changing it also changes how
// steep the land looks. The 200 steps reach 400 cells.
constexpr int cellsPerRayStep = 2;
constexpr int viewerUnitsPerHeight = 8;
/// How much steeper the ray of each screen row is than that of the row below: about 0.2 a step.
constexpr fixed slopePerRow = 819;

struct directionDef {
    fixed x = 0;
    fixed y = 0;
};

directionDef directionAt(int angle) {
    // Slightly short of 2 pi, which decides how the quarter turns are truncated.
    constexpr double fullTurnRadians = 6.2831853;
    const double radians = wrapIndex(angle, voxelFullTurn) * fullTurnRadians / voxelFullTurn;
    return {toInt(fixedOne * std::cos(radians)), toInt(fixedOne * std::sin(radians))};
}

void walk(drawVoxelDef& view, int sign) {
    const directionDef ahead = directionAt(view.angle);
    // The sign is applied after the shift, which rounds down, so a step back exactly undoes a step
    // forward at the same angle. The position may leave the map, since `renderColumn` wraps it at
    // each lookup.
    view.x += sign * (ahead.x * walkStep >> fixedShift);
    view.y += sign * (ahead.y * walkStep >> fixedShift);
}

/// Marches one ray outward. Wherever it is under the ground it paints a pixel and becomes the ray of the
/// row above, so hidden land costs nothing.
void renderColumn(const drawVoxelDef& view, int column, canvasDef& screen) {
    // Neighbouring columns are one angle unit apart: column 0 looks 160 units to the left of the
    // view, and 320 columns span a sixth of the 1920 units in a turn.
    const directionDef ahead = directionAt(view.angle + voxelViewWidth / 2 - column);
    std::int64_t x = std::int64_t{view.x} * fixedOne;
    std::int64_t y = std::int64_t{view.y} * fixedOne;
    std::int64_t z = std::int64_t{view.height} * fixedOne;
    // The bottom row looks down most steeply: with the horizon at 80 its slope is -160 times
    // `slopePerRow`.
    std::int64_t slope = (std::int64_t{view.horizon} - voxelViewHeight) * slopePerRow;
    int row = voxelViewHeight - 1;
    for (int step = 0; step < raySteps && row >= 0; ++step) {
        const int mapX = wrapIndex(x >> fixedShift, view.heights.width);
        const int mapY = wrapIndex(y >> fixedShift, view.heights.height);
        const fixed ground = view.heights.at(mapX, mapY) * viewerUnitsPerHeight * fixedOne;
        if (z < ground) {
            for (; z <= ground && row >= 0; --row) {
                screen.at(column, row) = view.colors.at(mapX, mapY);
                slope += slopePerRow;
                // After `step` steps the ray of the row above would be higher by `step` times the
                // difference in slope, so the march goes on from here instead of from the viewer.
                // At step 0 this adds nothing: a viewer under the ground gets a column filled with
                // one colour.
                z += step * slopePerRow;
            }
        }
        x += cellsPerRayStep * ahead.x;
        y += cellsPerRayStep * ahead.y;
        z += slope;
    }
}

} // namespace

std::optional<drawVoxelDef> newDrawVoxel(const heightfieldDef& field) {
    if (field.samples.empty() || !field.texture || field.texture->width != field.width ||
        field.texture->height != field.height) {
        return std::nullopt;
    }
    drawVoxelDef view = {.colors = std::move(*rasterToCanvas(*field.texture)),
                         .heights = {.width = field.width, .height = field.height},
                         .x = field.width / 2,
                         .y = field.height / 2};
    for (const float sample : field.samples) {
        // A sample of 87 becomes ground at 696 viewer units, just under the initial viewer height
        // of 700.
        view.heights.pixels.push_back(std::clamp(toInt(sample), 0, 255));
    }
    return view;
}

void moveVoxelViewer(drawVoxelDef& view, voxelMove move) {
    const auto sign = [&](voxelMove more, voxelMove less) {
        return move == more ? 1 : move == less ? -1 : 0;
    };
    view.angle =
        wrapIndex(view.angle + turnStep * sign(voxelMove::turnLeft, voxelMove::turnRight), voxelFullTurn);
    view.height += riseStep * sign(voxelMove::rise, voxelMove::sink);
    view.horizon += tiltStep * sign(voxelMove::tiltUp, voxelMove::tiltDown);
    walk(view, sign(voxelMove::forward, voxelMove::back));
}

canvasPtr renderVoxelFrame(const drawVoxelDef& view) {
    canvasPtr screen = newCanvas(voxelViewWidth, voxelViewHeight);
    for (int column = 0; column < voxelViewWidth - 1; ++column) {
        renderColumn(view, column, *screen);
    }
    return screen;
}

} // namespace vandrel
