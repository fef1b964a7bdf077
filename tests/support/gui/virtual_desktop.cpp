/*
 * Starts an X server, and if wanted a window manager, as child processes and drives them with
 * command-line tools. Programs started later find the server through the environment of the test
 * process. Since the other side reacts in its own time, most steps poll with eventually, and
 * require turns a wait that runs out into an exception. Files such as display and managed, written
 * to the current directory, carry the signs of readiness. The children are destroyed in reverse
 * order of their members, so the server goes last.
 */
#include "support/gui/virtual_desktop.h"

#include "support/base/scratch_dir.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <thread>

namespace vandrel {
namespace {

void require(const std::function<bool()>& condition, const std::string& what) {
    if (!eventually(condition)) {
        throw std::runtime_error("waited in vain for " + what);
    }
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// For a command that fails as long as what it asks about is not there.
std::string ask(const std::string& command) {
    return firstLine(runTool(command + " 2>/dev/null || true"));
}

// The anchors demand the whole title: "Box" does not find "Box 2". xdotool reads the title as a
// regular expression, and of several matches the first id is taken.
std::string findWindow(const std::string& title) {
    return ask(fmt::format("xdotool search --onlyvisible --name '^{}$'", title));
}

} // namespace

// Tries at least once and sleeps 20 ms between tries. The time is checked only after a failed try,
// so a slow condition can overrun the limit.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

childProcess::childProcess(const std::vector<std::string>& command) {
    // execvp needs a list of pointers that ends with a null. They point into `command`, which
    // outlives the fork, and the child has its own copy of that memory.
    std::vector<char*> arguments;
    for (const std::string& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);
    pid = fork();
    if (pid < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (pid == 0) {
        // Also a test that crashes leaves nothing running.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(arguments.front(), arguments.data());
        // Reached only when the program could not be started. _exit skips the exit handlers and
        // buffered output that the child inherited from the test; 127 is also what a shell reports
        // for an unknown command.
        _exit(127);
    }
}

childProcess::~childProcess() {
    if (running()) {
        kill(pid, SIGTERM);
        // Each try also collects the ended child, so it does not stay behind as a zombie. SIGKILL
        // is for one that ignores SIGTERM for half a minute.
        if (!eventually([this] { return !running(); })) {
            kill(pid, SIGKILL);
        }
    }
}

bool childProcess::running() {
    // The system hands out the status of a child once, so it is stored and waitpid is not asked
    // again.
    if (int status = 0; !waitStatus && waitpid(pid, &status, WNOHANG) == pid) {
        waitStatus = status;
    }
    return !waitStatus;
}

std::optional<int> childProcess::exitStatus() {
    // The status is looked at only after the wait has succeeded, as before that it may be empty.
    const bool exited = eventually([this] { return !running(); }) && WIFEXITED(*waitStatus);
    return exited ? std::optional(WEXITSTATUS(*waitStatus)) : std::nullopt;
}

double childProcess::cpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the program has ended");
    }
    // Seconds plus nanoseconds: 2 s and 500000000 ns give 2.5.
    return used.tv_sec + used.tv_nsec / 1e9;
}

virtualDesktop::virtualDesktop(windowManagerKind manager) {
    // The server picks a free display, so that tests can run side by side.
    server.emplace(std::vector<std::string>{
        "sh", "-c",
        "exec Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>display 2>/dev/null"});
    // The newline comes after the number, so a half-written one is not taken: "1" is refused where
    // "12" and a newline are to come, which then gives ":12".
    require([] { return fileContents("display").ends_with('\n'); }, "Xvfb");
    setenv("DISPLAY", (':' + firstLine(fileContents("display"))).c_str(), 1);
    // Otherwise a program that can use Wayland might open its windows on the real desktop.
    unsetenv("WAYLAND_DISPLAY");

    // SDL loads the D-Bus library, which never frees one of its tables.
    putFile("foreign.leaks", "leak:libdbus-1.so\n");
    // Read by the leak checker when a program starts, so it serves those started from here on. The
    // absolute path holds even if they run in another directory.
    setenv("LSAN_OPTIONS", ("suppressions=" + std::filesystem::absolute("foreign.leaks").string()).c_str(),
           1);

    if (manager == windowManagerKind::none) {
        return;
    }
    putFile("openbox.xml", R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
        <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
        <mouse><context name="Client">
            <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
        </context></mouse></openbox_config>)");
    // The shell replaces itself by exec, so the process that the destructor signals is openbox.
    // Its startup command creates the file that is waited for below.
    windowManager.emplace(std::vector<std::string>{"sh", "-c",
                                                   "HOME=$PWD exec openbox --sm-disable --config-file "
                                                   "openbox.xml --startup 'touch managed' >/dev/null 2>&1"});
    // The window manager can sleep through the first events that it is sent; this wakes it.
    require(
        [] {
            ask("xprop -root -f POKE 8s -set POKE 1");
            return std::filesystem::exists("managed");
        },
        "openbox");
}

bool virtualDesktop::hasWindow(const std::string& title) const {
    return !findWindow(title).empty();
}

std::string virtualDesktop::awaitWindow(const std::string& title) const {
    std::string window;
    // Keeps the id from the try that succeeded, so the window is not searched for a second time.
    require([&] { return !(window = findWindow(title)).empty(); }, "the window " + title);
    return window;
}

std::string virtualDesktop::focusedWindow() const {
    return ask("xdotool getwindowfocus getwindowname");
}

void virtualDesktop::awaitFocus(const std::string& title) const {
    require([&] { return focusedWindow() == title; }, "the focus of " + title);
}

void virtualDesktop::send(const std::string& command) const {
    runTool("xdotool " + command);
}

void virtualDesktop::moveTo(const std::string& title, pointDef at) const {
    // The coordinates count from the window's own corner, not from the screen's.
    send(fmt::format("mousemove --window {} {} {}", awaitWindow(title), at.x, at.y));
}

void virtualDesktop::click(const std::string& title, pointDef at) const {
    moveTo(title, at);
    send("click 1");
}

void virtualDesktop::resize(const std::string& title, int width, int height) const {
    send(fmt::format("windowsize {} {} {}", awaitWindow(title), width, height));
}

void virtualDesktop::pressCloseBox() const {
    send("key alt+F4");
}

void virtualDesktop::setClipboard(const std::string& text) {
    putFile("clipboard", text);
    // In X11 the text is served by the program that owns the clipboard, so xclip has to stay
    // alive; -quiet keeps it in the foreground. A previous owner is ended first.
    clipboardOwner.emplace(std::vector<std::string>{
        "sh", "-c", "exec xclip -quiet -selection clipboard clipboard >/dev/null 2>&1"});
    // Only first lines are compared, because ask returns no more than that.
    require([&] { return ask("xclip -selection clipboard -o") == firstLine(text); }, "the clipboard");
}

rasterDef virtualDesktop::pixels(const std::string& title) const {
    // The header is read below as four plain words, so a comment in the file would upset it; "+set
    // comment" leaves it out.
    runTool(
        fmt::format("import -silent -window {} -depth 8 +set comment screenshot.ppm", awaitWindow(title)));
    std::istringstream file(fileContents("screenshot.ppm"));
    std::string magic;
    int maxValue = 0;
    rasterDef picture;
    (file >> magic >> picture.width >> picture.height >> maxValue).ignore();
    // Exactly one separator was skipped after the header. The pixel bytes follow at once, and
    // skipping white space in general could swallow some of them.
    picture.pixels.resize(picture.width * picture.height);
    for (rgbValue& value : picture.pixels) {
        // Braces evaluate their contents from left to right, which keeps the three reads in the
        // order red, green, blue. Arguments of a function call have no such order.
        const rgbDef channels{file.get(), file.get(), file.get()};
        value = packRgb(channels.r, channels.g, channels.b);
    }
    return picture;
}

} // namespace vandrel
