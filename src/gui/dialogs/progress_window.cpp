/*
 * Lets the desktop handle its events while long work runs, each time that work reports its
 * progress and a hearing is due. A report passes from `update`, which opens the window when
 * needed, to `advance`, which moves the bar or only checks the time. Once set, `stopped` stays
 * set, and later reports return false.
 */
#include "gui/dialogs/progress_window.h"

#include "base/core/clock.h"
#include "base/core/numbers.h"

namespace vandrel {
namespace {

constexpr int perMilleStep = 10;
constexpr std::uint32_t longestSilence = 50; // milliseconds

constexpr int windowWidth = 300;
constexpr int windowHeight = 90;

} // namespace

// Input for any other window could change what the work reads.
bool desktopHearing::now(windowId window) {
    const bool goesOn = pumpEvents(window) == loopAction::proceed;
    // Taken after the events, so the time spent on them does not count towards the next 50 ms.
    lastHeard = getTime();
    return goesOn;
}

bool desktopHearing::whenDue(windowId window) {
    return getTime() - lastHeard < longestSilence || now(window);
}

progressLoop::progressLoop() {
    stop = {.head = {.width = stopWidth, .height = buttonHeight}, .label = "Stop", .callback = [this] {
                stopped = true;
            }};
}

bool progressLoop::advance(int perMille) {
    // A bar at 120 waits for 130 before it is drawn again, and it never moves back.
    if (perMille >= bar.value + perMilleStep) {
        bar.value = perMille;
        objDraw(bar);
        handleEvents();
    } else if (!hearing.whenDue(window.id)) {
        stopped = true;
    }
    return !stopped;
}

void progressLoop::handleEvents() {
    if (!hearing.now(window.id)) {
        stopped = true;
    }
}

progressWindow::progressWindow(std::string title, std::int64_t shownFrom)
    : title(std::move(title)), shownFrom(shownFrom) {
    loop.bar.head = {.y = 15, .x = 10, .width = windowWidth - 20, .height = 25};
    loop.stop.head.y = 55;
    loop.stop.head.x = (windowWidth - progressLoop::stopWidth) / 2;
    addObjects(loop.window, loop.bar, loop.stop);
}

bool progressWindow::update(std::int64_t done, std::int64_t total) {
    // Also keeps a total of 0 away from the division below.
    if (total < shownFrom || total < 1) {
        return !loop.isStopped();
    }
    if (!loop.window.open) {
        addWindow(loop.window, placement::centre, placement::centre, title, windowWidth, windowHeight);
        loop.handleEvents();
    }
    return loop.advance(saturate(std::clamp<std::int64_t>(done, 0, total) * 1000 / total));
}

} // namespace vandrel
