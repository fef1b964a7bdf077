#pragma once

#include "gui/toolkit/graph_obj.h"

#include <optional>

namespace vandrel {

struct clockTimeDef {
    int hour = 0;
    int minute = 0;

    bool operator==(const clockTimeDef&) const = default;
};

/// An analogue clock. No timer drives it: it shows the local time of its last redraw or update.
struct clockDef {
    graphObjDef head;
    bool showNumbers = true;
    std::optional<clockTimeDef> shown;
};

void clockDraw(clockDef& clock);

/// Moves the hands to `time`, unless they show it already.
void clockUpdate(clockDef& clock, clockTimeDef time);

template <>
inline constexpr objectKindDef<clockDef> objectKind<clockDef> = {clockDraw};

} // namespace vandrel
