#pragma once

// The twin dialogs for the colour and lighting coefficients of one face.

#include "document/model/document.h"

namespace vandrel {

enum class materialAnswer {
    cancelled,      ///< The face is as it was.
    accepted,       ///< The face has the typed material and the dialog's draw mode.
    shadingChanged, ///< The user left through the shading selection, which converted the face.
};

[[nodiscard]] materialAnswer materialFlatWinOpen(edit3dDef& document, obj3dDef& mesh, int face);
[[nodiscard]] materialAnswer materialPhongWinOpen(edit3dDef& document, obj3dDef& mesh, int face);

} // namespace vandrel
