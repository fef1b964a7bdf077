#pragma once

#include "gui/core/event_ring.h"
#include "platform/back_end.h"

#include <atomic>
#include <map>

namespace vandrel {

/// A window of width w has the columns 0 to w + 1, and likewise its rows.
constexpr int windowMargin = 2;

[[nodiscard]] keyCode convertKeyCode(namedKey key);

/// The bit of `held` that stands for a key; 0 for a key whose state is not followed.
[[nodiscard]] unsigned heldBitOf(keyCode key);

/// Turns what the back end reports into messages of the ring. Safe from any thread.
class inputTranslator : public inputListener {
public:
    inputTranslator(eventRing& target, const screenDef& screen) : ring(target), lastScreen(screen) {}

    void addWindow(windowId id, windowEventFunc event, int width, int height);
    void removeWindow(windowId id);

    void postKey(pointerDef at, keyCode key);
    [[nodiscard]] unsigned heldKeys() const { return heldNow; }
    [[nodiscard]] screenDef screen() const;

    void buttonPressed(pointerDef at, pointerButton button) override;
    void buttonReleased(pointerDef at, pointerButton button) override;
    void pointerMoved(pointerDef at) override;
    void pointerLost() override;
    void textTyped(pointerDef at, std::string_view text) override;
    void keyPressed(pointerDef at, namedKey key) override;
    void controlLetterPressed(pointerDef at, char letter) override;
    void heldKeysChanged(unsigned heldKeys) override { heldNow = heldKeys; }
    void windowResized(int window, int width, int height) override;
    void screenChanged(int width, int height, colorSpace space) override;

private:
    struct zirovView {
        windowEventFunc event = nullptr;
        int minWidth = 0;
        int minHeight = 0;
        int width = 0;
        int height = 0;
    };

    struct pressDef {
        pointerButton button = pointerButton::primary;
        pointerDef at; ///< The window of the press, and the pointer's last place in it.
    };

    bool post(eventType type, pointerDef at, keyCode key = 0);
    void endPress();

    eventRing& ring;
    mutable std::mutex lock;
    std::map<windowId, zirovView> views;
    std::optional<pressDef> press;
    screenDef lastScreen;
    std::atomic<unsigned> heldNow = 0;
};

} // namespace vandrel
