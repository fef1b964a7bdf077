#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Lets the user draw a flat two-sided object, in one colour or with a texture of the document. Null after
/// Cancel.
[[nodiscard]] obj3dPtr editPoly2dObjWinOpen(edit3dDef& document, std::string_view title);

} // namespace vandrel
