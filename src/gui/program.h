#pragma once

// The two threads. The calling thread serves the back end; all other code runs on the program thread.

#include "gui/core/application.h"

#include <functional>

namespace vandrel {

/// Runs `body` on the program thread, and the back end until that has returned. False when the thread cannot
/// be started.
[[nodiscard]] bool runApp(zirovApplication& app, const std::function<void()>& body);

/// Ends every event loop and asks the back end to quit.
void closeGraph();

} // namespace vandrel
