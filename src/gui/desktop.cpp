/*
 * Starts the program: opens the display, loads the font, builds the application on both and runs
 * it, turning each failure into a message and an exit status.
 */
#include "gui/desktop.h"

#include "base/core/fixed.h"
#include "gui/program.h"
#include "platform/desktop_back_end.h"

#include <fmt/core.h>

#include <cstdlib>

namespace vandrel {
namespace {

int failToStart(std::string_view reason) {
    fmt::print(stderr, "vandrel: {}\n", reason);
    return EXIT_FAILURE;
}

void zirovApp(const std::function<void()>& mainApp) {
    // These run on the program thread and finish before mainApp starts.
    gMemInit();
    initColorVar();
    initFixed();
    mainApp();
}

} // namespace

int runOnDesktop(const std::function<void()>& mainApp) {
    const auto desktop = openDesktop();
    if (!desktop) {
        return failToStart("cannot open a display; an X11 or Wayland desktop is needed");
    }
    const auto font = loadFont();
    if (!font) {
        return failToStart("cannot find a font; please install DejaVu Sans Mono");
    }
    // Declared after the desktop and the font it refers to, so it is destroyed before them.
    zirovApplication app(*desktop, *font);
    return runApp(app, [&] { zirovApp(mainApp); }) ? EXIT_SUCCESS : failToStart("cannot start a thread");
}

} // namespace vandrel
