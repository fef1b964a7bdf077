#pragma once

// Plays the desktop for a test: the real ring, toolkit and drawing code run on the program thread over the
// offscreen back end. Every action goes to the newest window and returns once the program waits for input
// again, however deep in modal loops, so the test may then read the program's records directly.
//
//     guiDriver gui;
//     gui.run([&] { answer = askString("Name", "Name", ""); });
//     gui.type("box\r");

#include "base/draw/polygon.h"
#include "base/image/raster.h"
#include "gui/toolkit/graph_win.h"
#include "platform/offscreen_back_end.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace vandrel {

class guiDriver {
public:
    /// Runs `entry` as the program; by default a bare `mainLoop`. Throws `std::runtime_error`, which fails
    /// the test, when the system refuses the program thread.
    explicit guiDriver(std::function<void()> entry = {}, const screenDef& screen = {});
    guiDriver(const guiDriver&) = delete;
    guiDriver& operator=(const guiDriver&) = delete;

    /// Ends every loop that still runs: declare the driver after whatever the program refers to.
    ~guiDriver();

    /// Calls `task` on the program thread. It may open a dialog, and then finishes when that closes.
    void run(std::function<void()> task);

    /// For work that polls and never waits, such as playback: inside `actions`, a step returns as soon as
    /// the program has taken its events. Read the program's records through `run` there.
    void whileBusy(const std::function<void()>& actions);

    /// Aborts the test when the program does not come to rest.
    void waitUntilIdle();

    /// Whether the entry function has returned.
    [[nodiscard]] bool finished() const;

    /// Sends the actions to this window; `noWindow` goes back to the newest.
    void useWindow(windowId id);
    [[nodiscard]] windowId window() const;
    [[nodiscard]] windowId windowTitled(std::string_view text) const;
    [[nodiscard]] int windowCount() const;

    /// Empty when no window is open.
    [[nodiscard]] std::string title() const;

    /// For the windows' places, the clipboard and the cursor.
    [[nodiscard]] offscreenBackEnd& desktop() const;

    void press(pointDef at, pointerButton button = pointerButton::primary);
    void moveTo(pointDef at);
    void release(pointDef at, pointerButton button = pointerButton::primary);
    void click(pointDef at, pointerButton button = pointerButton::primary);
    void drag(pointDef from, pointDef to, int steps = 4);

    /// Keys go to where the pointer last was. In a text, "\r" is RETURN and "\b" backspace.
    void key(keyCode code);
    void type(std::string_view text);

    /// Holds down modifiers, or escape, end and right, until the next call: `hold({keys::leftShift})`.
    void hold(std::initializer_list<keyCode> held);

    /// To the size that `addWindow` would be given.
    void resize(int width, int height);

    [[nodiscard]] rgbValue pixel(pointDef at) const;
    [[nodiscard]] rasterDef pixels() const;

    /// Writes the window as a binary PPM file.
    void screenshot(const std::string& path) const;

    /// The window's objects of one kind, in the order in which they were added.
    template <graphObject Object>
    [[nodiscard]] std::vector<Object*> all() const {
        std::vector<Object*> found;
        for (const windowObjectDef& entry : toolkitWindow().objects) {
            if (auto* object = entry.object.as<Object>()) {
                found.push_back(object);
            }
        }
        return found;
    }

    /// These two throw, which fails the test, when there is no such object.
    template <graphObject Object>
    [[nodiscard]] Object& nth(int index = 0) const {
        return *all<Object>().at(index);
    }
    template <graphObject Object>
    [[nodiscard]] Object& labelled(std::string_view label) const {
        for (Object* object : all<Object>()) {
            if (object->label == label) {
                return *object;
            }
        }
        throw std::out_of_range("no \"" + std::string(label) + "\" in the window \"" + title() + "\"");
    }

    template <graphObject Object>
    [[nodiscard]] static pointDef centreOf(const Object& object) {
        return {object.head.x + object.head.width / 2, object.head.y + object.head.height / 2};
    }

    template <graphObject Object>
    void click(const Object& object) {
        click(centreOf(object));
    }

    /// Clicks the push button with this label.
    void clickButton(std::string_view label);

    /// Types `text` over the contents of the window's n-th input line.
    void fillInput(int index, std::string_view text);

private:
    struct stateDef;

    [[nodiscard]] const graphWinDef& toolkitWindow() const;

    std::unique_ptr<stateDef> state;
};

} // namespace vandrel
