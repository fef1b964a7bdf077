#pragma once

#include "render3d/scanline/clip.h"

namespace vandrel {

/// The low byte of the face's colour.
[[nodiscard]] inline colorIndex plainColorOf(const face3dDef& face) {
    return static_cast<colorIndex>(face.material.color);
}

/// The face's colour as one that has dither patterns.
[[nodiscard]] inline colorIndex cubeColorOf(const face3dDef& face) {
    return std::min<colorIndex>(plainColorOf(face), cubeColorCount - 1);
}

/// Sets the shade of a lit face as if `normal` (in view coordinates) were its normal, and gives the fade step
/// that shows it.
inline int shadeFace(face3dDef& face, vector3dDef normal) {
    const float light = vectorDot(normal, face.lightDir) * face.lightIntensity;
    const std::int64_t diffuse = light > 0 ? toInt(static_cast<float>(face.material.diffuse) * light) : 0;
    face.shade = toInt(static_cast<float>(diffuse + face.material.ambient) * face.fog);
    return maxFadeStep - std::clamp(face.shade, 0, maxShade) * maxFadeStep / maxShade;
}

/// Which entry of a dither pattern belongs to a pixel.
[[nodiscard]] constexpr int patternEntry(int x, int y) {
    return (y & 1) * 2 + (x & 1);
}

} // namespace vandrel
