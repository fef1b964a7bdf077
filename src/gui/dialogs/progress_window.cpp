#include "gui/dialogs/progress_window.h"

#include "base/core/clock.h"
#include "base/core/numbers.h"

namespace vandrel {
namespace {

constexpr int windowWidth = 300;
constexpr int windowHeight = 90;
constexpr int stopWidth = 70;
constexpr int perMilleStep = 10;
constexpr std::uint32_t longestSilence = 50; // milliseconds

} // namespace

progressWindow::progressWindow(std::string title, std::int64_t shownFrom)
    : title(std::move(title)), shownFrom(shownFrom) {
    bar = {.head = {.y = 15, .x = 10, .width = windowWidth - 20, .height = 25}};
    stop = {.head = {.y = 55, .x = (windowWidth - stopWidth) / 2, .width = stopWidth, .height = buttonHeight},
            .label = "Stop",
            .callback = [this] { stopped = true; }};
    addObjects(window, bar, stop);
}

bool progressWindow::update(std::int64_t done, std::int64_t total) {
    if (total < shownFrom || total < 1) {
        return !stopped;
    }
    if (!window.open) {
        addWindow(window, placement::centre, placement::centre, title, windowWidth, windowHeight);
        handleEvents();
    }
    const int perMille = saturate(std::clamp<std::int64_t>(done, 0, total) * 1000 / total);
    if (perMille >= bar.value + perMilleStep) {
        bar.value = perMille;
        objDraw(bar);
        handleEvents();
    } else if (getTime() - lastHandled >= longestSilence) {
        handleEvents();
    }
    return !stopped;
}

// Input for any other window could change what the work reads.
void progressWindow::handleEvents() {
    if (pumpEvents(window.id) == loopAction::stop) {
        stopped = true;
    }
    lastHandled = getTime();
}

} // namespace vandrel
