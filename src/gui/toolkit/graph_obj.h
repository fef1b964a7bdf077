#pragma once

// A GUI object is a plain record that starts with a `graphObjDef head` and belongs to the code that builds
// its window. A row of `objectKind` beside the record tells the toolkit how to draw it and hand it events:
//
//     template <>
//     inline constexpr objectKindDef<buttonObjDef> objectKind<buttonObjDef> = {buttonDraw, buttonEvent};

#include "gui/core/event.h"

#include <any>

namespace vandrel {

/// Which of an object's measures follow the size of its window; combined with |.
namespace follows {
constexpr int nothing = 0;
constexpr int width = 1;
constexpr int height = 2;
constexpr int y = 4;
constexpr int x = 8;
constexpr int size = width | height;
constexpr int all = size | y | x;
} // namespace follows

/// The head of every GUI object, in window pixels.
struct graphObjDef {
    int y = 0;
    int x = 0;
    int width = 0;
    int height = 0;
    int resizeFlags = follows::nothing;
    windowId window = noWindow; ///< Kept by the toolkit while the object is in an open window.

    /// The hit test, which excludes the edges.
    [[nodiscard]] bool contains(int pointX, int pointY) const {
        return pointX > x && pointX < x + width && pointY > y && pointY < y + height;
    }
};

template <class Object>
struct objectKindDef {
    void (*draw)(Object&) = nullptr;                         ///< Called with the object's window selected.
    loopAction (*event)(Object&, const eventDef&) = nullptr; ///< Null for a passive kind.
};

template <class Object>
extern const objectKindDef<Object> objectKind;

template <class Object>
concept graphObject = std::is_same_v<decltype(Object::head), graphObjDef>;

/// A borrowed GUI object of any kind, as windows list them.
struct objectRefDef {
    template <graphObject Object>
    objectRefDef(Object& object)
        : head(&object.head), record(&object), draw([&object] { objectKind<Object>.draw(object); }) {
        if (objectKind<Object>.event != nullptr) {
            event = [&object](const eventDef& input) { return objectKind<Object>.event(object, input); };
        }
    }

    /// Null when the object is of another kind.
    template <graphObject Object>
    [[nodiscard]] Object* as() const {
        Object* const* object = std::any_cast<Object*>(&record);
        return object != nullptr ? *object : nullptr;
    }

    graphObjDef* head;
    std::any record;
    std::function<void()> draw;
    callbackFunc<const eventDef&> event; ///< Empty for a passive kind.
};

/// Selects the object's window and draws the object.
void objDraw(const objectRefDef& object);

/// Selects the object's window and hands the event to the object's kind. A passive kind proceeds.
loopAction objEvent(const objectRefDef& object, const eventDef& event);

/// An object that is no more than its two functions. Either may be empty.
struct userObjDef {
    graphObjDef head;
    std::function<void()> draw;
    callbackFunc<const eventDef&> event;
};

template <>
inline constexpr objectKindDef<userObjDef> objectKind<userObjDef> = {
    .draw =
        [](userObjDef& object) {
            if (object.draw) {
                object.draw();
            }
        },
    .event = [](userObjDef& object, const eventDef& event) { return object.event(event); },
};

} // namespace vandrel
