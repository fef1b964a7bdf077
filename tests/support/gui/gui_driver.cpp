/*
 * Runs a program on a second thread and feeds it from the test's thread. Pointer and key actions
 * go through the application's input, tasks through a queue with a message on the ring, and nearly
 * all of them end in waitUntilIdle, which hands control back once the program rests. Only then may
 * the test read the toolkit's records without a lock; the drawn pixels have a lock of their own.
 * Closing the ring is what ends the program, and a program that neither rests nor ends in time
 * aborts the whole test process.
 */
#include "support/gui/gui_driver.h"

#include "gui/core/event_loop.h"
#include "gui/program.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"

#include <fmt/core.h>

#include <deque>
#include <fstream>
#include <future>

namespace vandrel {
namespace {

constexpr std::chrono::seconds patience{60};

// The program thread cannot be stopped from outside, so the test cannot go on.
[[noreturn]] void giveUp(std::string_view reason) {
    fmt::print(stderr, "guiDriver: {}\n", reason);
    std::abort();
}

// Loaded at the first call and kept for the drivers that follow in the same process.
const fontDef& windowFont() {
    static const std::optional<fontDef> font = loadFont();
    if (!font) {
        giveUp("no font is installed");
    }
    return *font;
}

// A task travels beside the ring; the message only says when its turn has come.
std::mutex taskLock;
// The callback in the message receives nothing but a window id, so the queue has to be reachable
// without a driver.
std::deque<std::function<void()>> tasks;

void runNextTask(windowId /*id*/) {
    std::unique_lock guard(taskLock);
    // The task is taken out and the lock released before the call. A task may sit in a modal
    // dialog for long, and the next run() must be able to queue another one meanwhile.
    const auto task = std::move(tasks.front());
    tasks.pop_front();
    guard.unlock();
    task();
}

} // namespace

// What the driver shares with the program thread. The order of the members matters: they are
// destroyed from the last to the first, and the future from std::async blocks until its thread is
// done, so the thread is gone before the application and the back end it uses.
struct guiDriver::stateDef {
    explicit stateDef(const screenDef& screen) : platform(screen) {}

    offscreenBackEnd platform;
    zirovApplication app{platform, windowFont()};
    std::future<bool> program;
    windowId chosenWindow = noWindow;
    pointDef pointer = {-1, -1};
    bool busy = false;

    // The chosen window while it is still open, otherwise the last in the list, otherwise an empty
    // request. A chosen window that closes therefore needs no reset.
    [[nodiscard]] windowRequestDef target() const {
        const auto windows = platform.windows();
        const auto chosen = std::ranges::find(windows, chosenWindow, &windowRequestDef::id);
        return chosen != windows.end() ? *chosen : windows.empty() ? windowRequestDef{} : windows.back();
    }

    // Also remembers the place, because key() sends its events to where the pointer last was.
    pointerDef pointAt(pointDef at) {
        pointer = at;
        return {target().id, at.x, at.y};
    }

    [[nodiscard]] std::shared_ptr<windowSurfaceDef> surface() const {
        const auto shown = target().surface;
        return shown ? shown : throw std::out_of_range("no window is open");
    }
};

// The state lives on the heap, so the reference to the application that the thread captures stays
// valid. Once the ring is closed, get() tells a refused thread from an entry function that simply
// returned early.
guiDriver::guiDriver(std::function<void()> entry, const screenDef& screen)
    : state(std::make_unique<stateDef>(screen)) {
    // Tasks that an earlier driver never got to run must not reach this program.
    tasks.clear();
    zirovApplication& app = state->app;
    state->program = std::async(std::launch::async, [&app, body = entry ? std::move(entry) : mainLoop] {
        const bool started = runApp(app, body);
        if (!started) {
            // Nothing will ever take the events, so nothing is to be waited for.
            app.ring.close();
        }
        return started;
    });
    waitUntilIdle();
    if (finished() && !state->program.get()) {
        throw std::runtime_error("guiDriver: the system refused the program thread");
    }
}

guiDriver::~guiDriver() {
    state->app.ring.close();
    // The constructor may already have taken the result, which leaves the future invalid. The wait
    // has a limit because the future's own destructor would wait for a stuck program without end.
    if (state->program.valid() && state->program.wait_for(patience) != std::future_status::ready) {
        giveUp("the program does not end");
    }
}

void guiDriver::run(std::function<void()> task) {
    if (finished()) {
        throw std::logic_error("the program has ended");
    }
    {
        const std::lock_guard guard(taskLock);
        // Queued before the message is posted: the program may take the message at once, and
        // runNextTask expects to find a task at the front.
        tasks.push_back(std::move(task));
    }
    state->app.ring.postVdBeMsg(
        {.functions = {.close = runNextTask}, .heldKeys = state->app.input.heldKeys()});
    waitUntilIdle();
}

void guiDriver::whileBusy(const std::function<void()>& actions) {
    state->busy = true;
    actions();
    state->busy = false;
    // With the flag down again, this waits for real rest and not just for an empty ring.
    waitUntilIdle();
}

void guiDriver::waitUntilIdle() {
    eventRing& ring = state->app.ring;
    if (state->busy) {
        // Once this blank message is taken, those before it have been handled.
        ring.postVdBeMsg({});
    }
    // A program that polls never waits for input, so while busy the test can only ask that the
    // ring be empty.
    if (!(state->busy ? ring.waitUntilEmpty(patience) : ring.waitUntilIdle(patience))) {
        giveUp("the program does not come to rest");
    }
}

bool guiDriver::finished() const {
    return state->app.ring.closed();
}

void guiDriver::useWindow(windowId id) {
    state->chosenWindow = id;
}

windowId guiDriver::window() const {
    return state->target().id;
}

windowId guiDriver::windowTitled(std::string_view text) const {
    const auto windows = state->platform.windows();
    const auto found = std::ranges::find(windows, text, &windowRequestDef::title);
    return found != windows.end() ? found->id : noWindow;
}

int guiDriver::windowCount() const {
    return countOf(state->platform.windows());
}

std::string guiDriver::title() const {
    return state->target().title;
}

offscreenBackEnd& guiDriver::desktop() const {
    return state->platform;
}

// Looks the target up by its id in the toolkit's own list, so a window known only to the back end
// throws here.
const graphWinDef& guiDriver::toolkitWindow() const {
    const auto found = std::ranges::find(graphWinList(), window(), &graphWinDef::id);
    if (found == graphWinList().end()) {
        throw std::out_of_range("no toolkit window is open");
    }
    return **found;
}

void guiDriver::press(pointDef at, pointerButton button) {
    state->app.input.buttonPressed(state->pointAt(at), button);
    waitUntilIdle();
}

void guiDriver::moveTo(pointDef at) {
    state->app.input.pointerMoved(state->pointAt(at));
    waitUntilIdle();
}

void guiDriver::release(pointDef at, pointerButton button) {
    state->app.input.buttonReleased(state->pointAt(at), button);
    waitUntilIdle();
}

void guiDriver::click(pointDef at, pointerButton button) {
    press(at, button);
    release(at, button);
}

void guiDriver::drag(pointDef from, pointDef to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // Multiplies before dividing, so the rounding does not add up and the last step lands
        // exactly on the end. From 10 to 20 in 4 steps the pointer visits 12, 15, 17 and 20.
        moveTo({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    }
    release(to);
}

void guiDriver::key(keyCode code) {
    state->app.input.postKey(state->pointAt(state->pointer), code);
    waitUntilIdle();
}

void guiDriver::type(std::string_view text) {
    // Unsigned, so that a byte such as E9 is sent as 233 and not as a negative code.
    for (const unsigned char byte : text) {
        key(byte);
    }
}

// The new set replaces the old one, so an empty list lets go of everything. It does not wait for
// the program.
void guiDriver::hold(std::initializer_list<keyCode> held) {
    unsigned bits = 0;
    for (const keyCode code : held) {
        bits |= heldBitOf(code);
    }
    state->app.input.heldKeysChanged(bits);
}

void guiDriver::resize(int width, int height) {
    state->platform.resizeWindow(window(), width + windowMargin, height + windowMargin);
    waitUntilIdle();
}

void guiDriver::clickButton(std::string_view label) {
    click(labelled<buttonObjDef>(label));
}

void guiDriver::fillInput(int index, std::string_view text) {
    const auto& input = nth<inputObjDef>(index);
    // Keys follow the pointer, so it has to be over the line before the first one is sent.
    moveTo(centreOf(input));
    key(keys::end);
    // The cursor stands at the end by now, and one backspace goes out for each byte. The count is
    // fixed before typing starts, although the text shrinks meanwhile.
    type(std::string(input.text.size(), '\b'));
    type(text);
}

rgbValue guiDriver::pixel(pointDef at) const {
    const auto surface = state->surface();
    const std::lock_guard guard(surface->lock);
    return surface->drawn.at(at.x, at.y);
}

rasterDef guiDriver::pixels() const {
    const auto surface = state->surface();
    const std::lock_guard guard(surface->lock);
    const surfaceDef& drawn = surface->drawn;
    // Copied while the lock is held, so the picture stays as it is when the program draws again.
    return {
        .width = drawn.width, .height = drawn.height, .pixels = {drawn.pixels.begin(), drawn.pixels.end()}};
}

void guiDriver::screenshot(const std::string& path) const {
    const rasterDef picture = pixels();
    std::ofstream file(path, std::ios::binary);
    file << fmt::format("P6\n{} {}\n255\n", picture.width, picture.height);
    for (const rgbValue value : picture.pixels) {
        file.put(redOf(value)).put(greenOf(value)).put(blueOf(value));
    }
}

} // namespace vandrel
