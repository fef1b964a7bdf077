/*
 * Carries the program's window calls to SDL, and SDL's input back to the program. The program
 * thread's calls become closures in a locked queue; `run`, on the main thread, loops over that
 * queue, the windows' frames, a short sleep and SDL's events, which `handle` passes to the
 * listener. These calls return before their work is done, except `clipboard`, which waits for its
 * answer. `quit` is a command too, and the loop ends once its batch is through.
 */
#include "platform/desktop_back_end.h"

#include "platform/desktop_keys.h"
#include "platform/desktop_wait.h"
#include "platform/desktop_window.h"
#include "platform/utf8.h"

#include <functional>
#include <future>
#include <list>
#include <utility>

namespace vandrel {
namespace {

constexpr int frameMilliseconds = 16;

// Commands are polled for: briskly while something is going on, then rarely.
constexpr int briskPollMilliseconds = 2;
constexpr int idlePollMilliseconds = 125;
constexpr int millisecondsUntilIdle = 300;

constexpr int cursorSide = 16;

std::optional<pointerButton> buttonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return pointerButton::primary;
    case SDL_BUTTON_RIGHT:
        return pointerButton::secondary;
    case SDL_BUTTON_MIDDLE:
        return pointerButton::tertiary;
    default:
        return std::nullopt;
    }
}

/// SDL may be used from the main thread only, so the program thread's calls travel there as commands.
class desktopBackEnd : public backEnd {
public:
    // Members are destroyed after this body, so without `clear` the windows would outlive SDL.
    ~desktopBackEnd() override {
        windows.clear();
        SDL_Quit();
    }

    [[nodiscard]] screenDef screen() const override {
        SDL_Rect bounds{};
        SDL_GetDisplayBounds(0, &bounds);
        return {.width = bounds.w, .height = bounds.h};
    }

    // Commands run before `running` is tested, so windows asked for earlier open at once and
    // nothing is presented after `quit`. A new command does not wake the sleep, so it may wait out
    // the poll time: 2 ms, or up to 125 ms once 300 ms have passed without a command or an event.
    void run(inputListener& input) override {
        listener = &input;
        SDL_StartTextInput();
        for (runCommands(); running; runCommands()) {
            presentWhenDue();
            const bool idle = SDL_GetTicks64() - lastActivity > millisecondsUntilIdle;
            waitForDesktop(windows.empty() ? nullptr : windows.front().handle(),
                           idle ? idlePollMilliseconds : briskPollMilliseconds);
            handleEvents();
        }
    }

    void quit() override {
        send([this] { running = false; });
    }

    void openWindow(windowRequestDef request) override {
        // The newest window so far becomes the parent of the new one. The command holds a copy of
        // the request, which keeps the surface alive until it runs.
        send([this, request] { windows.emplace_back(request, windows.empty() ? nullptr : &windows.back()); });
    }

    void closeWindow(int id) override {
        send([this, id] {
            windows.remove_if([id](const desktopWindow& window) { return window.id() == id; });
            if (!windows.empty()) {
                windows.back().takeFocus();
            }
        });
    }

    void resizeWindow(int id, int width, int height) override {
        sendTo(id, [=](desktopWindow& window) { window.resize(width, height); });
    }

    void raiseWindow(int id) override { sendTo(id, &desktopWindow::raise); }

    // Every frame looks at all surfaces; the empty command only keeps the frames coming quickly.
    void present() override {
        send([] {});
    }

    void setCursor(const cursorDef& shape) override {
        send([this, shape] {
            SDL_Cursor* next = SDL_CreateCursor(shape.black.data(), shape.opaque.data(), cursorSide,
                                                cursorSide, shape.hotX, shape.hotY);
            // The new cursor is in use before the old one is freed. At the first call there is no
            // old one, and SDL ignores the null.
            SDL_SetCursor(next);
            SDL_FreeCursor(std::exchange(cursor, next));
        });
    }

    void setClipboard(std::string text) override {
        send([valid = validUtf8(text)] { SDL_SetClipboardText(valid.c_str()); });
    }

    // Blocks until the main thread has run the command, so calling it on that thread, as from the
    // listener, would wait for ever. The promise is shared because `std::function` must be able to
    // copy its target. An empty clipboard and a failed read both give nullopt.
    [[nodiscard]] std::optional<std::string> clipboard() override {
        const auto answer = std::make_shared<std::promise<std::string>>();
        auto pending = answer->get_future();
        send([answer] {
            const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
            answer->set_value(text ? text.get() : "");
        });
        const std::string text = pending.get();
        return text.empty() ? std::nullopt : std::optional(text);
    }

private:
    void send(std::function<void()> command) {
        const std::lock_guard guard(commandLock);
        commands.push_back(std::move(command));
    }

    // The id is looked up when the command runs, so a command for a window closed by then does
    // nothing.
    void sendTo(int id, const std::function<void(desktopWindow&)>& command) {
        send([this, id, command] {
            if (const auto window = std::ranges::find(windows, id, &desktopWindow::id);
                window != windows.end()) {
                command(*window);
            }
        });
    }

    // Takes the whole queue at once and runs it unlocked, so that a command may send another and
    // the program thread is not held up. What arrives meanwhile waits for the next round.
    void runCommands() {
        std::unique_lock guard(commandLock);
        const auto taken = std::exchange(commands, {});
        guard.unlock();
        for (const auto& command : taken) {
            command();
            lastActivity = SDL_GetTicks64();
        }
    }

    void presentWhenDue() {
        // The next frame counts from now, not from when this one was due, so a delay is not
        // followed by a burst of frames. 16 ms allows about 62 a second.
        if (const Uint64 now = SDL_GetTicks64(); now >= nextFrame) {
            nextFrame = now + frameMilliseconds;
            std::ranges::for_each(windows, &desktopWindow::present);
        }
    }

    void handleEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            handle(event);
            lastActivity = SDL_GetTicks64();
        }
    }

    desktopWindow* findWindow(Uint32 desktopId) {
        const auto window = std::ranges::find(windows, desktopId, &desktopWindow::desktopId);
        return window != windows.end() ? &*window : nullptr;
    }

    // Keys and text come without a position, so they get the last one tracked in their window. An
    // unknown window gives window 0.
    pointerDef pointerIn(Uint32 desktopId) {
        const desktopWindow* window = findWindow(desktopId);
        return window != nullptr ? window->pointer : pointerDef{};
    }

    pointerDef trackPointer(Uint32 desktopId, int x, int y) {
        if (desktopWindow* window = findWindow(desktopId)) {
            window->pointer = {window->id(), x, y};
        }
        return pointerIn(desktopId);
    }

    // The close box and SDL_QUIT are dropped: nothing would ask about unsaved work.
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEMOTION:
            listener->pointerMoved(trackPointer(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            listener->textTyped(pointerIn(event.text.windowID), event.text.text);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_DISPLAYEVENT:
            listener->screenChanged(screen().width, screen().height, screen().space);
            break;
        default:
            break;
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        const auto button = buttonOf(event.button);
        if (!button) {
            return;
        }
        const pointerDef at = trackPointer(event.windowID, event.x, event.y);
        if (event.state == SDL_PRESSED) {
            // Kept for `handleWindowEvent`, which reports the pointer lost when this window loses
            // the focus.
            pressedWindow = at.window;
            listener->buttonPressed(at, *button);
        } else {
            listener->buttonReleased(at, *button);
        }
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = mainKeyOf(event.keysym, event.state == SDL_PRESSED && textFollows());
        const unsigned bit = heldBitOfDesktopKey(key);
        // The bit is 0 for a key that is not followed, which leaves `heldKeys` as it was. Left
        // Shift and left Control make 1 | 4 = 5, and letting go of Shift leaves 4. The listener
        // hears this before the press itself, so it already knows the modifiers.
        heldKeys = event.state == SDL_PRESSED ? heldKeys | bit : heldKeys & ~bit;
        listener->heldKeysChanged(heldKeys);
        if (event.state != SDL_PRESSED) {
            return;
        }
        if (const auto named = namedKeyOf(key)) {
            listener->keyPressed(pointerIn(event.windowID), *named);
        } else if ((event.keysym.mod & KMOD_CTRL) != 0 && key >= SDLK_a && key <= SDLK_z) {
            // SDL's codes for these keys are the lower-case ASCII letters, so the cast gives 'a'
            // to 'z'.
            listener->controlLetterPressed(pointerIn(event.windowID), static_cast<char>(key));
        }
    }

    // SDL queues the text that a press types right behind the press.
    static bool textFollows() {
        SDL_Event next;
        // Peeking leaves the event queued, so `handleEvents` still delivers the text.
        return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
               next.type == SDL_TEXTINPUT;
    }

    void handleWindowEvent(const SDL_WindowEvent& event) {
        desktopWindow* window = findWindow(event.windowID);
        // Events of a window that has since closed may still be queued.
        if (window == nullptr) {
            return;
        }
        if (event.event == SDL_WINDOWEVENT_EXPOSED) {
            window->keepFrameOnScreen();
            window->expose();
        } else if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            window->expose();
            listener->windowResized(window->id(), event.data1, event.data2);
        } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && window->id() == pressedWindow) {
            listener->pointerLost();
        }
    }

    // Guards `commands` alone. The fields below need no lock, as the program thread reaches them
    // only through commands.
    std::mutex commandLock;
    std::vector<std::function<void()>> commands;

    inputListener* listener = nullptr;
    std::list<desktopWindow> windows; ///< Oldest first.
    SDL_Cursor* cursor = nullptr;
    Uint64 nextFrame = 0;
    Uint64 lastActivity = 0;
    unsigned heldKeys = 0;
    int pressedWindow = 0;
    bool running = true;
};

} // namespace

std::unique_ptr<backEnd> openDesktop() {
    // Naming the drivers keeps SDL from falling back on one that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // SDL would otherwise turn an interrupt signal into SDL_QUIT, which `handle` drops, and the
    // signal would not end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // While a button is down, the pointer is followed outside the window too, as a drag needs.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        return nullptr;
    }
    // X11 takes plain pixels, which spares every window an OpenGL context.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return std::make_unique<desktopBackEnd>();
}

} // namespace vandrel
