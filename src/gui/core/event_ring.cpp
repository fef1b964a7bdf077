/*
 * Passes messages between threads through a fixed circular buffer, with one lock around all its
 * state. Posting first removes the queued message that the new one makes pointless, then appends;
 * taking removes from the front. The condition posted wakes the reader, and drained wakes those
 * who wait for it to catch up.
 */
#include "gui/core/event_ring.h"

namespace vandrel {
namespace {

bool isEvent(const vdbeMsgDef& message, eventType type) {
    return message.functions.event != nullptr && message.event.type == type;
}

bool isButtonOrKey(const vdbeMsgDef& message) {
    return message.functions.event != nullptr && !isEvent(message, eventType::move) &&
           !isEvent(message, eventType::resize);
}

bool replaces(const vdbeMsgDef& newer, const vdbeMsgDef& older) {
    if (newer.functions.redraw != nullptr) {
        return newer.functions.redraw == older.functions.redraw;
    }
    return (isEvent(newer, eventType::move) || isEvent(newer, eventType::resize)) &&
           newer.functions.event == older.functions.event && newer.event.type == older.event.type;
}

} // namespace

// Searches from the newest back and removes at most one message. A move stops at a button or key
// event of its window, so two drags never merge.
void eventRing::dropReplacedBy(const vdbeMsgDef& message) {
    for (int position = count - 1; position >= 0; --position) {
        const vdbeMsgDef& older = queued(position);
        if (older.window != message.window) {
            continue;
        }
        if (isEvent(message, eventType::move) && isButtonOrKey(older)) {
            return;
        }
        if (replaces(message, older)) {
            --count;
            // Closes the gap; the newer message goes to the back, so the others keep their order.
            for (int later = position; later < count; ++later) {
                queued(later) = queued(later + 1);
            }
            return;
        }
    }
}

bool eventRing::postVdBeMsg(const vdbeMsgDef& message) {
    const std::lock_guard guard(lock);
    dropReplacedBy(message);
    // Checked after the removal, so a full ring still accepts a message that replaces another.
    if (count == capacity) {
        return false;
    }
    queued(count++) = message;
    posted.notify_one();
    return true;
}

std::optional<vdbeMsgDef> eventRing::take(int timeout) {
    std::unique_lock guard(lock);
    if (count == 0 && timeout > 0) {
        readerSleeps = true;
        drained.notify_all();
        posted.wait_for(guard, std::chrono::milliseconds(timeout), [this] { return count > 0 || isClosed; });
        readerSleeps = false;
    }
    // Once closed, messages still queued are not handed out.
    if (count == 0 || isClosed) {
        return std::nullopt;
    }
    const vdbeMsgDef oldest = queued(0);
    readIndex = (readIndex + 1) % capacity;
    if (--count == 0) {
        drained.notify_all();
    }
    return oldest;
}

void eventRing::close() {
    const std::lock_guard guard(lock);
    isClosed = true;
    posted.notify_all();
    drained.notify_all();
}

bool eventRing::closed() const {
    const std::lock_guard guard(lock);
    return isClosed;
}

bool eventRing::waitUntilEmpty(std::chrono::seconds patience) {
    std::unique_lock guard(lock);
    return drained.wait_for(guard, patience, [this] { return isClosed || count == 0; });
}

// An empty ring is not enough here: the last message may still be in its handler, which can post
// more.
bool eventRing::waitUntilIdle(std::chrono::seconds patience) {
    std::unique_lock guard(lock);
    return drained.wait_for(guard, patience, [this] { return isClosed || (count == 0 && readerSleeps); });
}

} // namespace vandrel
