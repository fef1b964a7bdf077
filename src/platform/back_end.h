#pragma once

// All that the program asks of a desktop, and all that it hears from one.

#include "platform/surface.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace vandrel {

enum class colorSpace { indexed8, rgb15, rgb16, rgb32 };

struct screenDef {
    int width = 1024;
    int height = 768;
    colorSpace space = colorSpace::rgb32;
    std::array<std::uint32_t, 256> colorMap{}; ///< Of an indexed screen.
};

struct windowRequestDef {
    int id = 0;
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0; ///< The opening size is the smallest too.
    int height = 0;
    std::shared_ptr<windowSurfaceDef> surface;
};

/// 16 x 16 pixels, two bytes a row from the top, the highest bit leftmost.
struct cursorDef {
    int hotX = 0;
    int hotY = 0;
    std::array<std::uint8_t, 32> black{};
    std::array<std::uint8_t, 32> opaque{};
};

enum class pointerButton { primary, secondary, tertiary };

/// The keys that type no character. F1 to F12 follow one another.
enum class namedKey {
    backspace,
    tab,
    enter,
    escape,
    right,
    left,
    up,
    down,
    pageUp,
    pageDown,
    home,
    end,
    insert,
    del,
    f1,
    f11 = f1 + 10,
    f12
};

/// The keys whose state is followed, as bits.
namespace held {
constexpr unsigned leftShift = 1 << 0;
constexpr unsigned rightShift = 1 << 1;
constexpr unsigned leftControl = 1 << 2;
constexpr unsigned rightControl = 1 << 3;
constexpr unsigned leftOption = 1 << 4;
constexpr unsigned rightOption = 1 << 5;
constexpr unsigned escape = 1 << 6;
constexpr unsigned end = 1 << 7;
constexpr unsigned right = 1 << 8;
} // namespace held

/// The pointer's place in a window. During a drag it may lie outside.
struct pointerDef {
    int window = 0;
    int x = 0;
    int y = 0;
};

/// Called on the platform thread.
class inputListener {
public:
    virtual ~inputListener() = default;

    virtual void buttonPressed(pointerDef at, pointerButton button) = 0;
    virtual void buttonReleased(pointerDef at, pointerButton button) = 0;
    virtual void pointerMoved(pointerDef at) = 0;

    /// The release of a pressed button will not be reported.
    virtual void pointerLost() = 0;

    virtual void textTyped(pointerDef at, std::string_view text) = 0;
    virtual void keyPressed(pointerDef at, namedKey key) = 0;
    virtual void controlLetterPressed(pointerDef at, char letter) = 0;
    virtual void heldKeysChanged(unsigned heldKeys) = 0;

    virtual void windowResized(int window, int width, int height) = 0;
    virtual void screenChanged(int width, int height, colorSpace space) = 0;
};

/// `screen` and `run` belong to the thread that made the back end; the rest is for the program thread.
class backEnd {
public:
    virtual ~backEnd() = default;

    [[nodiscard]] virtual screenDef screen() const = 0;

    /// Reports input and shows the windows' surfaces until `quit`.
    virtual void run(inputListener& listener) = 0;
    virtual void quit() = 0;

    virtual void openWindow(windowRequestDef request) = 0;
    virtual void closeWindow(int id) = 0;
    virtual void resizeWindow(int id, int width, int height) = 0;
    virtual void raiseWindow(int id) = 0;

    /// Tells that a surface has been published.
    virtual void present() = 0;

    virtual void setCursor(const cursorDef& cursor) = 0;
    virtual void setClipboard(std::string text) = 0;
    [[nodiscard]] virtual std::optional<std::string> clipboard() = 0;
};

} // namespace vandrel
