#pragma once

#include "platform/back_end.h"

namespace vandrel {

/// The real desktop, through SDL. Make it on the main thread. Null when there is no display.
[[nodiscard]] std::unique_ptr<backEnd> openDesktop();

} // namespace vandrel
