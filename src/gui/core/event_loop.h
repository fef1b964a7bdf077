#pragma once

#include "gui/core/event.h"

#include <limits>

namespace vandrel {

constexpr int waitForever = std::numeric_limits<int>::max();

/// Shows what has been drawn, then handles at most one message, waiting up to `timeout` milliseconds for it.
/// False when none came. A handler that answers `stop` ends the innermost `mainLoop`.
bool waitEvent(int timeout);

/// Handles messages until a handler answers `stop`. A loop around this one goes on.
void mainLoop();

/// Whether the innermost `mainLoop` will end as soon as the running handler returns.
[[nodiscard]] bool loopIsEnding();

/// For a modifier: whether it was down when the event being handled happened. For escape, end and right:
/// whether the key is down now. False for every other key.
[[nodiscard]] bool checkKey(keyCode key);

/// `checkKey` of the left or the right key.
[[nodiscard]] bool shiftHeld();
[[nodiscard]] bool controlHeld();
[[nodiscard]] bool optionHeld();

} // namespace vandrel
