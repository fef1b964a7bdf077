#pragma once

#include "render3d/mesh/obj3d.h"

#include <string_view>

namespace vandrel {

/// Asks for a font and a line of text, and gives the line as a solid. Null after Cancel, without a font, and
/// for a text without outlines.
[[nodiscard]] obj3dPtr ttfTextWinOpen(std::string_view text, int resolution, float scale);

} // namespace vandrel
