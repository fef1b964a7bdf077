#pragma once

#include <functional>
#include <type_traits>

namespace vandrel {

/// Names an open window to the graphics API. Drawing to any other id is discarded.
using windowId = int;
constexpr windowId noWindow = 0;

enum class eventType {
    press = 0,
    release = 1,
    move = 2, ///< Only between a primary press and its release.
    key = 3,
    secondaryPress = 4,
    secondaryRelease = 5,
    resize = 6, ///< x and y carry the new width and height.
};

/// A character as its byte value, or one of `keys`.
using keyCode = int;

namespace keys {
constexpr keyCode backspace = 8;
constexpr keyCode tab = 9;
constexpr keyCode enter = 13;
constexpr keyCode right = 0xFF00;
constexpr keyCode left = 0xFF01;
constexpr keyCode up = 0xFF02;
constexpr keyCode down = 0xFF03;
constexpr keyCode pageUp = 0xFF04;
constexpr keyCode pageDown = 0xFF05;
constexpr keyCode home = 0xFF06;
constexpr keyCode end = 0xFF07;
constexpr keyCode insert = 0xFF08;
constexpr keyCode del = 0xFF09;
constexpr keyCode copy = 0xFF20;
constexpr keyCode cut = 0xFF21;
constexpr keyCode paste = 0xFF22;
constexpr keyCode controlK = 0xFF23;
constexpr keyCode escape = 0xFFFF;

// The modifiers post no event; `checkKey` answers for them.
constexpr keyCode leftShift = 0xFF40;
constexpr keyCode rightShift = 0xFF41;
constexpr keyCode leftControl = 0xFF45;
constexpr keyCode rightControl = 0xFF46;
constexpr keyCode leftOption = 0xFF4A;
constexpr keyCode rightOption = 0xFF50;

/// Ctrl with a lower-case letter, whatever the state of Shift.
constexpr keyCode control(char letter) {
    switch (letter) {
    case 'c':
        return copy;
    case 'k':
        return controlK;
    case 'v':
        return paste;
    case 'x':
        return cut;
    default:
        return 0xFE00 + letter;
    }
}

/// The function key F1, F2, ...
constexpr keyCode function(int number) {
    return 0xFF80 + number - 1;
}
} // namespace keys

/// Whether typing `key` puts a byte into a text.
[[nodiscard]] constexpr bool isTextKey(keyCode key) {
    return key >= ' ' && key <= 0xFF;
}

/// One input event of a window. x and y are the pointer's place in that window, also for a key.
struct eventDef {
    eventType type = eventType::press;
    int x = 0;
    int y = 0;
    keyCode key = 0;
};

/// What a handler asks of the innermost running event loop.
enum class loopAction { stop = 0, proceed = 1 };

using windowFunc = void (*)(windowId);
using windowEventFunc = loopAction (*)(windowId, const eventDef&);

/// What `waitEvent` calls for a window. Each may be null.
struct windowFuncsDef {
    windowFunc redraw = nullptr;
    windowEventFunc event = nullptr;
    windowFunc close = nullptr;
};

/// A callback of the toolkit. It is made from a callable that returns a `loopAction`, or from one that
/// returns nothing, after which the loop proceeds. An empty one does nothing.
template <class... Arguments>
class callbackFunc {
public:
    callbackFunc() = default;

    template <class F>
        requires(!std::is_same_v<F, callbackFunc> && std::is_invocable_v<F&, Arguments...>)
    callbackFunc(F function) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, Arguments...>>) {
            target = [function](Arguments... arguments) mutable {
                function(arguments...);
                return loopAction::proceed;
            };
        } else {
            target = std::move(function);
        }
    }

    explicit operator bool() const { return static_cast<bool>(target); }

    /// Runs a copy, because a callback may replace the very table or object that holds it.
    loopAction operator()(Arguments... arguments) const {
        const auto running = target;
        return running ? running(arguments...) : loopAction::proceed;
    }

private:
    std::function<loopAction(Arguments...)> target;
};

} // namespace vandrel
