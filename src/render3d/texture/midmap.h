#pragma once

#include "base/core/numbers.h"
#include "base/image/canvas.h"
#include "base/io/chunk.h"

#include <memory>

namespace vandrel {

/// A texture as dithered canvases: at full size, then halved again and again down to a side of 4 or less.
struct midmapDef {
    trackedVector<canvasDef> levels; ///< At least one, and each has pixels.

    [[nodiscard]] int width() const { return levels.front().width; }
    [[nodiscard]] int height() const { return levels.front().height; }
    [[nodiscard]] int nbLevel() const { return countOf(levels); }
};

/// Null for a raster without pixels.
[[nodiscard]] std::shared_ptr<midmapDef> newMidmap(const rasterDef& raster,
                                                   callSite where = callSite::current());
[[nodiscard]] std::shared_ptr<midmapDef> dupMidmap(const midmapDef& midmap,
                                                   callSite where = callSite::current());

/// Level 0, as dithered.
[[nodiscard]] rasterPtr midmapToRaster(const midmapDef& midmap);

/// The means of 2 x 2 blocks; an odd last row or column is dropped, and so is transparency.
[[nodiscard]] rasterPtr halfRaster(const rasterDef& raster);

/// Replaces each texel by its differences from the texels above (high four bits) and to the left.
void midmapToBumpmap(midmapDef& midmap);

constexpr chunkTag midmapTag = "midmap  ";

/// Null is stored as a chunk without payload.
void writeMidmapChunk(byteWriter& out, const midmapDef* midmap);

/// Null when the payload holds no usable raster. A damaged payload also fails the reader.
[[nodiscard]] std::shared_ptr<midmapDef> readMidmapChunk(byteReader& payload);

} // namespace vandrel
