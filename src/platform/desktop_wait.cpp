#include "platform/desktop_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>

namespace vandrel {

// SDL_WaitEvent cannot serve: under X11 every event that arrives during it sends a wake-up over a second
// connection, and one that reaches a window which has just closed ends the process.
void waitForDesktop(SDL_Window* window, int milliseconds) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        pollfd connection = {.fd = ConnectionNumber(info.info.x11.display), .events = POLLIN};
        poll(&connection, 1, milliseconds);
    } else {
        constexpr int longestUnnoticedDelay = 50;
        SDL_Delay(std::min(milliseconds, longestUnnoticedDelay));
    }
}

} // namespace vandrel
