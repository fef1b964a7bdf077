#pragma once

#include "gui/toolkit/graph_obj.h"

#include <cstdint>
#include <vector>

namespace vandrel {

/// A curve through the points (xStep * i, values[i]). With an empty range only the background is drawn.
struct plotDef {
    graphObjDef head;
    bool showCurve = true; ///< Otherwise neither curve nor axes are drawn.
    bool verticalAxis = true;
    bool horizontalAxis = true;
    std::int16_t xMinimum = 0;
    std::int16_t xMaximum = 0;
    std::int16_t yMinimum = 0;
    std::int16_t yMaximum = 0;
    std::int16_t xStep = 1;
    std::vector<std::int16_t> values;
};

void plotDraw(plotDef& plot);

template <>
inline constexpr objectKindDef<plotDef> objectKind<plotDef> = {plotDraw};

} // namespace vandrel
