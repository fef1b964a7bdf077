#pragma once

#include "document/model/document.h"
#include "generators/plant/lsystem.h"

#include <functional>

namespace vandrel {

/// Whether the caller made its object of the plant that Ok gives. Where it did not, it has told the user why,
/// and the window stays open as the user left it.
using takePlantFunc = std::function<bool(const lsystemDef&)>;

/// Lets the user grow a copy of `initial`, or of the default plant where it is null, until `take` takes it
/// or the user leaves with Cancel. Ok while the preview shows no plant leaves too.
void plantWinOpen(edit3dDef& document, const lsystemDef* initial, const takePlantFunc& take);

} // namespace vandrel
