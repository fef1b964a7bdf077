#pragma once

#include "base/image/canvas.h"
#include "generators/terrain/heightfield.h"

namespace vandrel {

constexpr int voxelViewWidth = 320;
constexpr int voxelViewHeight = 240;

/// The units of `drawVoxelDef::angle` in a full turn.
constexpr int voxelFullTurn = 1920;

/// A viewer above a terrain that repeats without end.
struct drawVoxelDef {
    canvasDef colors;  ///< One for each sample.
    canvasDef heights; ///< The samples as whole numbers, limited to 0..255.
    int x = 0;
    int y = 0;
    int height = 700;              ///< In eighths of the terrain's unit.
    int horizon = 80;              ///< The screen row at which the view is level.
    int angle = voxelFullTurn / 4; ///< From the direction of the columns toward that of the rows.
};

/// A viewer above the middle of `field`. None unless it has a texture of one texel for each sample.
[[nodiscard]] std::optional<drawVoxelDef> newDrawVoxel(const heightfieldDef& field);

enum class voxelMove { turnLeft, turnRight, rise, sink, tiltUp, tiltDown, forward, back };

/// One step, as for one key press.
void moveVoxelViewer(drawVoxelDef& view, voxelMove move);

/// The landscape under a black sky. The last column stays black.
[[nodiscard]] canvasPtr renderVoxelFrame(const drawVoxelDef& view);

} // namespace vandrel
