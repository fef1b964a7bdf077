#pragma once

namespace vandrel {

enum class duplicateKind { ellipse = 0, rectangle = 1, polygon = 2, hand = 3 };

/// Asks how the selected objects are to be duplicated. There is no Cancel.
[[nodiscard]] duplicateKind duplicate3dWinOpen();

} // namespace vandrel
