#pragma once

namespace vandrel {

enum class projectionKind { sphere = 0, cylinder = 1, plane = 2 };

/// Asks how a texture is to be projected. There is no Cancel.
[[nodiscard]] projectionKind textureMode3dWinOpen();

} // namespace vandrel
