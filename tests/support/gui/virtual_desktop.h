#pragma once

// A real X server, with or without a window manager, for tests that use a built program as a user would.

#include "base/draw/polygon.h"
#include "base/image/raster.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vandrel {

/// Tries `condition` until it holds, for up to half a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// A program that runs beside the test and is killed with the record.
class childProcess {
public:
    explicit childProcess(const std::vector<std::string>& command);
    childProcess(const childProcess&) = delete;
    childProcess& operator=(const childProcess&) = delete;
    ~childProcess();

    [[nodiscard]] bool running();

    /// Waits for the end. None when the program goes on or a signal ended it.
    [[nodiscard]] std::optional<int> exitStatus();

    /// The processor time of all its threads so far.
    [[nodiscard]] double cpuSeconds() const;

private:
    pid_t pid = 0;
    std::optional<int> waitStatus;
};

enum class windowManagerKind { openbox, none };

/// Xvfb at 1024 x 768, with openbox unless asked otherwise; DISPLAY names it while it lives. Needs a
/// `scratchDir` around it. Windows are named by their titles and waited for; one that never comes throws,
/// which fails the test.
class virtualDesktop {
public:
    explicit virtualDesktop(windowManagerKind manager = windowManagerKind::openbox);

    [[nodiscard]] bool hasWindow(const std::string& title) const;

    /// Waits until the window has the keyboard.
    void awaitFocus(const std::string& title) const;

    /// Runs xdotool: `send("mousedown 1")`, `send("key ctrl+v")`, `send("type box")`.
    void send(const std::string& command) const;

    void moveTo(const std::string& title, pointDef at) const;
    void click(const std::string& title, pointDef at) const;
    void resize(const std::string& title, int width, int height) const;

    /// The window that has the keyboard; empty when none has it.
    [[nodiscard]] std::string focusedWindow() const;

    /// Asks the window manager to close the window that has the keyboard, as its close box does.
    void pressCloseBox() const;

    void setClipboard(const std::string& text);

    [[nodiscard]] rasterDef pixels(const std::string& title) const;

private:
    [[nodiscard]] std::string awaitWindow(const std::string& title) const;

    std::optional<childProcess> server;
    std::optional<childProcess> windowManager;
    std::optional<childProcess> clipboardOwner;
};

} // namespace vandrel
