#pragma once

#include <functional>

namespace vandrel {

/// The whole of `main`: opens the desktop and runs `mainApp` on the program thread. Gives the exit status;
/// when start-up fails, that is not 0 and the reason is on stderr.
[[nodiscard]] int runOnDesktop(const std::function<void()>& mainApp);

} // namespace vandrel
