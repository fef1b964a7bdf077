#pragma once

#include "base/draw/polygon.h"

#include <functional>
#include <optional>

namespace vandrel {

struct dragEndDef {
    pointDef pointer;                 ///< Where the button came up.
    std::optional<pointDef> lastMove; ///< None for a click.
};

/// What follows a press, until its release. The view is redrawn after each move, unless that shows a rubber
/// band, and every view after the release. Nothing else changes the document in between, so the functions
/// may hold references into it. Either may be empty.
struct dragDef {
    std::function<void(pointDef)> move;
    std::function<void(const dragEndDef&)> release;
};

/// What a mode makes of a press.
using pressResult = std::optional<dragDef>;
constexpr std::nullopt_t noDrag = std::nullopt;

} // namespace vandrel
