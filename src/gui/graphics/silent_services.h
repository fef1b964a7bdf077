#pragma once

// Timers, sound and drawing into screen images: callers may ask for them, and nothing happens.

#include "base/draw/polygon.h"
#include "base/image/raster.h"
#include "gui/graphics/screen_image.h"

#include <functional>
#include <span>

namespace vandrel {

inline void addTimeEvent(int /*interval*/, const std::function<void()>& /*function*/) {}
inline void delTimeEvent() {}

inline void putPolygon(std::span<const pointDef> /*points*/) {}
inline void putPixelImage(const screenImage& /*image*/, int /*x*/, int /*y*/, colorIndex /*color*/) {}
inline void putLineImage(const screenImage& /*image*/, pointDef /*from*/, pointDef /*to*/,
                         colorIndex /*color*/) {}
inline void putRectangleImage(const screenImage& /*image*/, pointDef /*from*/, pointDef /*to*/,
                              colorIndex /*color*/) {}
inline void putEllipseImage(const screenImage& /*image*/, pointDef /*centre*/, pointDef /*radii*/,
                            colorIndex /*color*/) {}
inline void putDiscImage(const screenImage& /*image*/, pointDef /*centre*/, pointDef /*radii*/,
                         colorIndex /*color*/) {}
inline rasterPtr imageToRaster(const screenImage& /*image*/) {
    return nullptr;
}

inline bool openSound() {
    return true;
}
inline bool prepareSoundBuf() {
    return true;
}
inline bool playSound() {
    return true;
}
inline void closeSound() {}
inline void emptySoundCallback() {
    closeSound();
}

} // namespace vandrel
