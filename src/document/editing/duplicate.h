#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Adds a copy of `source`, unselected, that stands on `place` with its z axis turned along `up`.
void addStandingCopy(edit3dDef& document, const editObj3dDef& source, vector3dDef place,
                     vector3dDef up = {0, 0, 1});

/// Whether that many copies of `source` may be made.
[[nodiscard]] bool copiesFit(const editObj3dDef& source, double count);

/// Why that many copies of `source` are not made, in words for the user: fewer than `fewest`, or more than
/// `copiesFit` allows. Empty when they are made.
[[nodiscard]] std::string copiesRefusal(const editObj3dDef& source, double count, int fewest);

} // namespace vandrel
