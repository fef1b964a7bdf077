#pragma once

#include "generators/text/ttf_font.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// The glyph in font units as a solid from z = 0 to |`depth`|: front caps, back caps, then walls. Caps may
/// be concave, and there are no edges. Null for a glyph without an outline.
[[nodiscard]] obj3dPtr ttfGetGlyphFaces(const ttfFontDef& font, int glyph, int steps, float depth);

/// One kerned line of text as convex faces around the origin: `scale` units (0 counts as 1) for each font
/// unit, and 1 deep. Null when no character has an outline, or the mesh would be too large.
[[nodiscard]] obj3dPtr ttfGetStringObj3d(const ttfFontDef& font, std::u32string_view text, int steps,
                                         float scale);

} // namespace vandrel
