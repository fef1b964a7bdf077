#pragma once

// Toolkit windows. An event goes to the object that holds a pointer grab, else (a key) to the window's key
// handler, else to the newest object under the pointer. There is no keyboard focus.

#include "base/core/id_list.h"
#include "gui/core/window.h"
#include "gui/toolkit/graph_obj.h"

#include <vector>

namespace vandrel {

/// What a window's key handler made of a key.
enum class keyResult { stopLoop = -1, passOn = 0, consumed = 1 };

struct windowObjectDef {
    objectRefDef object;
    graphObjDef savedHead; ///< The geometry at the window's initial size.
    listId id = noListId;
};

/// A window that borrows its objects. It closes when it goes out of scope.
struct graphWinDef {
    graphWinDef() = default;
    graphWinDef(const graphWinDef&) = delete;
    graphWinDef& operator=(const graphWinDef&) = delete;
    ~graphWinDef();

    windowId id = noWindow;
    bool open = false;
    std::vector<windowObjectDef> objects; ///< Oldest first.
    int initialWidth = 0;
    int initialHeight = 0;
    std::function<keyResult(keyCode)> keyHandler; ///< May be empty.
};

/// Opens the window, unless it is open already.
windowId addWindow(graphWinDef& window, placement hMode, placement vMode, std::string_view title, int width,
                   int height);

/// Closes the window. Its objects stay in it and get their initial geometry back.
void rmWindow(windowId id);

/// The object must stay where it is while it is listed.
listId addObject(graphWinDef& window, const objectRefDef& object);

/// Adds from left to right, so the last is the newest.
template <graphObject... Objects>
void addObjects(graphWinDef& window, Objects&... objects) {
    (addObject(window, objects), ...);
}

/// Adds every object of a container, which must not grow afterwards.
template <class Objects>
void addEach(graphWinDef& window, Objects& objects) {
    for (auto& object : objects) {
        addObject(window, object);
    }
}

/// False when the object is not in the window.
bool delObject(graphWinDef& window, const objectRefDef& object);
bool rmObject(graphWinDef& window, listId id);

/// Takes the object's geometry as meant for the window's initial size and scales it to the present one.
void reziseObject(graphWinDef& window, const objectRefDef& object);

/// The saved head of the n-th newest object; null past the end.
[[nodiscard]] const graphObjDef* winGetNthObject(const graphWinDef& window, int n);

/// Takes all objects out.
void cleanWindow(graphWinDef& window);

/// Empties and closes every open window.
void freeGraphobj();

/// The open windows, oldest first.
[[nodiscard]] const std::vector<graphWinDef*>& graphWinList();

/// Paints the background, then the objects from the newest to the oldest.
void mainRedraw(windowId id);

/// `mainLoop` with input for the newest window only.
void mainBlockLoop();

/// For long work: handles all that is queued without waiting. Every window is redrawn and resized, but input
/// for any other than `inputWindow` is dropped. Gives `stop` once the loop around the work is to end.
loopAction pumpEvents(windowId inputWindow = noWindow);

/// Turns the modal state on and handles at most one event, and turns it off.
void startBlockLoop();
void stopBlockLoop();

} // namespace vandrel
