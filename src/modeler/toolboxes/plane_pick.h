#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Sets the selection aside and lets the user pick, for `request`, a face of its newest object or a
/// coordinate plane. Does nothing when no object is selected.
void startPlanePick(edit3dDef& document, actionCode request, std::string_view logLine = {});

/// Ends the pick and gives the selection back.
void selFaceCancelCallback(edit3dDef& document);

} // namespace vandrel
