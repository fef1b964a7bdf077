#pragma once

#include "base/image/color.h"
#include "document/model/document.h"

namespace vandrel {

enum class listMode { objects, bones, sequences, keyframes };

struct listRowDef {
    int indent = 0; ///< In characters, which do not count when the text is cut.
    std::string text;
    colorIndex color = colors::blue;
    std::optional<colorIndex> disc;
};

/// What the object list shows under the document's action.
[[nodiscard]] listMode listModeOf(const edit3dDef& document);
[[nodiscard]] std::vector<listRowDef> listRowsOf(const edit3dDef& document);

} // namespace vandrel
