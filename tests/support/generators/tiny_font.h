#pragma once

#include <string>

namespace vandrel {

/// The bytes of an italic font of three glyphs: a blank of advance 500, a composite, and for "A" a drop
/// made of two curves, of advance 40000 and kerned against itself by -80.
[[nodiscard]] std::string tinyFont(int charMapFormat = 0);

} // namespace vandrel
