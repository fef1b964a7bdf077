#pragma once

#include "gui/core/application.h"

namespace vandrel {

/// Holds the current window's surface for one drawing call.
struct drawingScope {
    drawingScope() {
        window.needsFlush = true;
        window.surface->drawnIsNewer = true;
    }

    zirovWindow& window = zirov_app->currentWindow();
    std::lock_guard<std::mutex> guard{window.surface->lock};
    surfaceDef& surface = window.surface->drawn;
    pixelRectDef clip = intersection(window.clip, surface.bounds());
};

} // namespace vandrel
