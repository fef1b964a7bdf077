#pragma once

#include "gui/core/event.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace vandrel {

/// One queued call. Normally just one of its functions is set.
struct vdbeMsgDef {
    windowFuncsDef functions;
    windowId window = noWindow;
    eventDef event;
    unsigned heldKeys = 0; ///< When the event happened.
};

/// The queue from the platform thread to the program thread. It never allocates.
class eventRing {
public:
    static constexpr int capacity = 512;

    /// A redraw or resize replaces the window's queued one; so does a move, within one drag. False, and the
    /// message is lost, when the ring is full.
    bool postVdBeMsg(const vdbeMsgDef& message);

    /// The oldest message, waiting up to `timeout` milliseconds for one. None once the ring is closed.
    [[nodiscard]] std::optional<vdbeMsgDef> take(int timeout);

    /// Ends all waiting for good, and with it every event loop.
    void close();
    [[nodiscard]] bool closed() const;

    /// Waits until the ring is empty, or closed. False when the time ran out.
    [[nodiscard]] bool waitUntilEmpty(std::chrono::seconds patience);

    /// Likewise, and until the reader sleeps in `take` as well.
    [[nodiscard]] bool waitUntilIdle(std::chrono::seconds patience);

private:
    vdbeMsgDef& queued(int position) { return slots[(readIndex + position) % capacity]; }
    void dropReplacedBy(const vdbeMsgDef& message);

    mutable std::mutex lock;
    std::condition_variable posted;
    std::condition_variable drained;
    std::array<vdbeMsgDef, capacity> slots;
    int readIndex = 0;
    int count = 0;
    bool readerSleeps = false;
    bool isClosed = false;
};

} // namespace vandrel
