#pragma once

struct SDL_Window;

namespace vandrel {

/// Sleeps until the desktop that shows `window` has sent something, for at most `milliseconds`. It may wake
/// early. `window` may be null.
void waitForDesktop(SDL_Window* window, int milliseconds);

} // namespace vandrel
