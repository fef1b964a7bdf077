#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>
#include <vector>

namespace vandrel {

/// Both corners belong to it; it is empty when they are reversed. By default it holds every pixel.
struct pixelRectDef {
    int left = std::numeric_limits<int>::min();
    int top = std::numeric_limits<int>::min();
    int right = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::max();

    [[nodiscard]] bool contains(std::int64_t x, std::int64_t y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

[[nodiscard]] inline pixelRectDef intersection(const pixelRectDef& a, const pixelRectDef& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

/// Pixels as 0x00RRGGBB, row by row from the top.
struct surfaceDef {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    [[nodiscard]] pixelRectDef bounds() const { return {0, 0, width - 1, height - 1}; }
    std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    [[nodiscard]] std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
};

/// The pixels of one window, shared by the program thread and the platform thread. The screen shows a copy
/// that is taken between handlers, so that nobody sees a half-drawn picture.
struct windowSurfaceDef {
    std::mutex lock;
    surfaceDef drawn; ///< Changed by the program thread only, which may read it without the lock.
    surfaceDef published;
    bool drawnIsNewer = false;
    bool publishedIsNewer = false; ///< Than the screen.

    /// With the lock held. False when nothing has been drawn since the last time.
    bool publish() {
        if (!drawnIsNewer) {
            return false;
        }
        published = drawn;
        drawnIsNewer = false;
        publishedIsNewer = true;
        return true;
    }
};

} // namespace vandrel
