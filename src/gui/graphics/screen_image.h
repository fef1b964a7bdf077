#pragma once

#include "base/core/id_list.h"
#include "base/image/canvas.h"
#include "gui/graphics/draw.h"

#include <utility>

namespace vandrel {

/// The owner of an image in the screen's colours. Empty by default, and a copy starts empty too, so that
/// records which keep one as a cache stay copyable.
class screenImage {
public:
    screenImage() = default;
    explicit screenImage(listId handle) : id(handle) {}
    screenImage(const screenImage& /*other*/) {}
    screenImage(screenImage&& other) noexcept : id(std::exchange(other.id, noListId)) {}
    screenImage& operator=(screenImage other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~screenImage();

    explicit operator bool() const { return id != noListId; }
    [[nodiscard]] listId handle() const { return id; }

private:
    listId id = noListId;
};

/// Transparent pixels stay transparent.
[[nodiscard]] screenImage rasterToImage(const rasterDef& raster);

/// The same for the part of `raster` within `area`, which may reach beyond the raster.
[[nodiscard]] screenImage rasterToImage(const rasterDef& raster, const pixelRectDef& area);

/// Opaque: an index outside the cube shows as white.
[[nodiscard]] screenImage canvasToImage(const canvasDef& canvas);

[[nodiscard]] screenImage makeEmptyImage(colorIndex color, int width, int height);

/// A copy of part of the current window, whatever the clip. The rectangle may leave the window. Putting it
/// back after the window has changed its size queues a redraw.
[[nodiscard]] screenImage getImage(int x1, int y1, int x2, int y2);

/// With its top left corner at (x, y). An empty image draws nothing.
void putImage(const screenImage& image, int x, int y);

[[nodiscard]] sizeDef imageSize(const screenImage& image);

inline void freeImage(screenImage& image) {
    image = {};
}

} // namespace vandrel
