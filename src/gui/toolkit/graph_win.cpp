/*
 * Connects windows and the objects listed in them to the event loop. `addWindow` registers the
 * redraw, event and close callbacks, which find their window again by its id in the shared
 * `toolkit` record. An event passes the input filter, then a grab, then the window's key handler,
 * and at last goes to an object under its coordinates. Each listed object has a saved head with
 * its measures at the window's initial size, from which resizing computes the live head and which
 * closing restores.
 */
#include "gui/toolkit/graph_win.h"

#include "gui/core/event_loop.h"
#include "gui/graphics/draw.h"

#include <ranges>

namespace vandrel {
namespace {

using grabDef = std::optional<objectRefDef>;

/// Which windows get input.
struct inputFilterDef {
    // Serves the window opened last, and wins over `onlyWindow` while a window is open.
    bool newestOnly = false;
    std::optional<windowId> onlyWindow;
};

struct toolkitDef {
    std::vector<graphWinDef*> windows;
    inputFilterDef filter;
    // The object pressed, which gets the events until the release, wherever the pointer is.
    grabDef primaryGrab;
    grabDef secondaryGrab;
};

toolkitDef toolkit;

graphWinDef* findWindow(windowId id) {
    const auto found = std::ranges::find(toolkit.windows, id, &graphWinDef::id);
    return found == toolkit.windows.end() ? nullptr : *found;
}

auto findObject(graphWinDef& window, const objectRefDef& object) {
    return std::ranges::find(window.objects, object.head, [](auto& entry) { return entry.object.head; });
}

void releaseGrabsOf(const windowObjectDef& entry) {
    // A grab only borrows its object, so it must not outlast the object's place in the window.
    for (grabDef* grab : {&toolkit.primaryGrab, &toolkit.secondaryGrab}) {
        if (*grab && (*grab)->head == entry.object.head) {
            grab->reset();
        }
    }
}

bool eraseObject(graphWinDef& window, std::vector<windowObjectDef>::iterator entry) {
    if (entry == window.objects.end()) {
        return false;
    }
    releaseGrabsOf(*entry);
    window.objects.erase(entry);
    return true;
}

// Copies the measures that follow the window, scaled from its initial size to `size`.
void scaleHead(graphObjDef& target, const graphObjDef& source, int flags, const graphWinDef& window,
               sizeDef size) {
    const auto scale = [&](int flag, int graphObjDef::*measure, std::int64_t now, int initially) {
        if ((flags & flag) != 0) {
            // `now` has 64 bits, so the product does not overflow before the division. A width of
            // 100 in a window opened at 400 becomes 150 at 600. `initially` must not be zero for a
            // measure that follows.
            target.*measure = saturate(source.*measure * now / initially);
        }
    };
    scale(follows::width, &graphObjDef::width, size.width, window.initialWidth);
    scale(follows::height, &graphObjDef::height, size.height, window.initialHeight);
    scale(follows::y, &graphObjDef::y, size.height, window.initialHeight);
    scale(follows::x, &graphObjDef::x, size.width, window.initialWidth);
}

void fitObject(windowObjectDef& entry, const graphWinDef& window, sizeDef size) {
    // Starts from the saved head each time, so rounding does not add up over many resizes.
    scaleHead(*entry.object.head, entry.savedHead, entry.savedHead.resizeFlags, window, size);
}

void mainClose(windowId id) {
    graphWinDef* window = findWindow(id);
    if (window == nullptr) {
        return;
    }
    // The objects stay listed and get their initial measures back, so the window can be opened
    // again.
    for (const windowObjectDef& entry : window->objects) {
        releaseGrabsOf(entry);
        *entry.object.head = entry.savedHead;
        entry.object.head->window = noWindow;
    }
    window->open = false;
    std::erase(toolkit.windows, window);
}

// The objects may be gone already, so they are not touched.
void discardWindow(graphWinDef& window) {
    // Empties the list first, so that `mainClose` finds no heads to write to.
    cleanWindow(window);
    rmWindow(window.id);
}

// The one window that gets input; none when all do.
std::optional<windowId> servedWindow() {
    if (toolkit.filter.newestOnly && !toolkit.windows.empty()) {
        return toolkit.windows.back()->id;
    }
    return toolkit.filter.onlyWindow;
}

void refuseEvent(const eventDef& event, windowId served) {
    if (event.type == eventType::release) {
        // A press may have opened the window that is now served, and its release then lands here.
        // Without this reset the grab would swallow the served window's events.
        toolkit.primaryGrab.reset();
    } else if (event.type == eventType::secondaryRelease) {
        toolkit.secondaryGrab.reset();
    } else if (event.type == eventType::press || event.type == eventType::secondaryPress) {
        raiseWindow(served);
    }
}

loopAction sendToGrab(grabDef& grab, eventType releaseType, const eventDef& event) {
    // A copy, since the reset would destroy the reference that is still needed to deliver the
    // release.
    const objectRefDef object = *grab;
    if (event.type == releaseType) {
        grab.reset();
    }
    return objEvent(object, event);
}

loopAction sendToObjectHit(const graphWinDef& window, const eventDef& event) {
    for (const windowObjectDef& entry : window.objects | std::views::reverse) {
        if (!entry.object.head->contains(event.x, event.y)) {
            continue;
        }
        // Grabbed before the handler runs, so a handler that removes the object also ends the
        // grab. A passive object lets the search go on, and a later hit takes the grab over.
        if (event.type == eventType::press) {
            toolkit.primaryGrab = entry.object;
        } else if (event.type == eventType::secondaryPress) {
            toolkit.secondaryGrab = entry.object;
        }
        if (entry.object.event) {
            return objEvent(entry.object, event);
        }
    }
    return loopAction::proceed;
}

loopAction mainEvent(windowId id, const eventDef& event) {
    graphWinDef* window = findWindow(id);
    if (window == nullptr) {
        return loopAction::proceed;
    }
    // Comes before the filter, because a window that gets no input must still fit its objects. `x`
    // and `y` carry the new size.
    if (event.type == eventType::resize) {
        for (windowObjectDef& entry : window->objects) {
            fitObject(entry, *window, {event.x, event.y});
        }
        return loopAction::proceed;
    }
    if (const auto served = servedWindow(); served && served != id) {
        refuseEvent(event, *served);
        return loopAction::proceed;
    }
    if (toolkit.primaryGrab) {
        return sendToGrab(toolkit.primaryGrab, eventType::release, event);
    }
    if (toolkit.secondaryGrab) {
        return sendToGrab(toolkit.secondaryGrab, eventType::secondaryRelease, event);
    }
    // Reached only without a grab, so a grabbing object gets keys ahead of this handler.
    if (event.type == eventType::key && window->keyHandler) {
        if (const keyResult result = window->keyHandler(event.key); result != keyResult::passOn) {
            return result == keyResult::stopLoop ? loopAction::stop : loopAction::proceed;
        }
    }
    return sendToObjectHit(*window, event);
}

} // namespace

graphWinDef::~graphWinDef() {
    // A static window outlives the toolkit, but `freeGraphobj` has closed it by then.
    if (open) {
        discardWindow(*this);
    }
}

windowId addWindow(graphWinDef& window, placement hMode, placement vMode, std::string_view title, int width,
                   int height) {
    if (window.open) {
        return window.id;
    }
    toolkit.windows.push_back(&window);
    window.initialWidth = width;
    window.initialHeight = height;
    window.id = openWindow(hMode, vMode, title, width, height,
                           {.redraw = mainRedraw, .event = mainEvent, .close = mainClose});
    window.open = true;
    for (const windowObjectDef& entry : window.objects) {
        entry.object.head->window = window.id;
    }
    return window.id;
}

void rmWindow(windowId id) {
    if (findWindow(id) != nullptr) {
        mainClose(id);
        closeWindow(id);
    }
}

listId addObject(graphWinDef& window, const objectRefDef& object) {
    object.head->window = window.open ? window.id : noWindow;
    // The saved head is taken as the measures for the window's initial size, whatever its size is
    // now.
    window.objects.push_back({.object = object, .savedHead = *object.head, .id = listNextId()});
    return window.objects.back().id;
}

bool delObject(graphWinDef& window, const objectRefDef& object) {
    return eraseObject(window, findObject(window, object));
}

bool rmObject(graphWinDef& window, listId id) {
    return eraseObject(window, std::ranges::find(window.objects, id, &windowObjectDef::id));
}

void reziseObject(graphWinDef& window, const objectRefDef& object) {
    const auto entry = findObject(window, object);
    if (entry == window.objects.end() || !window.open) {
        return;
    }
    setDrawWindow(window.id);
    // The owner gives measures for the initial size. Scaling to that size copies just those that
    // follow the window, and `fitObject` then adapts them: a width of 200 in a window opened at
    // 400 becomes 300 at 600.
    scaleHead(entry->savedHead, *object.head, entry->savedHead.resizeFlags, window,
              {window.initialWidth, window.initialHeight});
    fitObject(*entry, window, {getMaxX(), getMaxY()});
}

const graphObjDef* winGetNthObject(const graphWinDef& window, int n) {
    const int count = countOf(window.objects);
    // Counts from the object added last, so of three objects 0 is the third. The result points to
    // the saved head, not the live one, and holds until the list of objects changes.
    return n >= 0 && n < count ? &window.objects[count - 1 - n].savedHead : nullptr;
}

void cleanWindow(graphWinDef& window) {
    std::ranges::for_each(window.objects, releaseGrabsOf);
    window.objects.clear();
}

void freeGraphobj() {
    while (!toolkit.windows.empty()) {
        // Also takes the window off the list, which is what ends the loop.
        discardWindow(*toolkit.windows.back());
    }
}

const std::vector<graphWinDef*>& graphWinList() {
    return toolkit.windows;
}

void mainRedraw(windowId id) {
    const graphWinDef* window = findWindow(id);
    if (window == nullptr) {
        return;
    }
    setDrawWindow(id);
    setColor(colors::lightGrey);
    putRectangle(0, 0, getMaxX(), getMaxY());
    for (const windowObjectDef& entry : window->objects | std::views::reverse) {
        objDraw(entry.object);
    }
}

void mainBlockLoop() {
    // The whole filter is saved and put back, so that block loops can be nested.
    const inputFilterDef outer = std::exchange(toolkit.filter, {.newestOnly = true});
    mainLoop();
    toolkit.filter = outer;
}

loopAction pumpEvents(windowId inputWindow) {
    const inputFilterDef outer = std::exchange(toolkit.filter, {.onlyWindow = inputWindow});
    while (!loopIsEnding() && waitEvent(0)) {
    }
    toolkit.filter = outer;
    // Tells the caller to stop as well when the loop began to end during the pumping.
    return loopIsEnding() ? loopAction::stop : loopAction::proceed;
}

void startBlockLoop() {
    constexpr int patienceMilliseconds = 10;
    // A flag, not a count: one `stopBlockLoop` clears it after any number of starts. `onlyWindow`
    // stays as it was.
    toolkit.filter.newestOnly = true;
    waitEvent(patienceMilliseconds);
}

void stopBlockLoop() {
    toolkit.filter.newestOnly = false;
}

} // namespace vandrel
