#pragma once

#include "base/image/raster.h"
#include "gui/toolkit/graph_obj.h"

#include <cstdint>
#include <string>

namespace vandrel {

struct stateBarObjDef {
    graphObjDef head;
    std::string text;
    rasterDef icon;
};

/// A status line with a progress box. While `total` is positive the progress replaces the text and icon.
struct exStateBarObjDef {
    graphObjDef head;
    std::string text;
    rasterDef icon;
    std::string progressLabel;
    colorIndex barColor = colors::blue;
    std::int64_t total = 0;
    std::int64_t done = 0;
};

void stateBarDraw(stateBarObjDef& bar);
void exStateBarDraw(exStateBarObjDef& bar);

/// Shows what the owner has changed.
void exStateBarUpdate(exStateBarObjDef& bar);

template <>
inline constexpr objectKindDef<stateBarObjDef> objectKind<stateBarObjDef> = {stateBarDraw};

template <>
inline constexpr objectKindDef<exStateBarObjDef> objectKind<exStateBarObjDef> = {exStateBarDraw};

} // namespace vandrel
