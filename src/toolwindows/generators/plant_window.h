#pragma once

#include "document/model/document.h"
#include "generators/plant/lsystem.h"

#include <functional>
#include <optional>

namespace vandrel {

/// Whether the caller made its object of the plant that Ok gives. Where it did not, it has told the user why,
/// and the window stays open as the user left it.
using takePlantFunc = std::function<bool(const lsystemDef&)>;

/// Lets the user grow a copy of `initial`, or the default plant, until `take` takes it. None after Cancel,
/// and when the preview shows no plant.
[[nodiscard]] std::optional<lsystemDef> plantWinOpen(edit3dDef& document, const lsystemDef* initial = nullptr,
                                                     const takePlantFunc& take = {});

} // namespace vandrel
