#pragma once

#include "platform/back_end.h"

#include <condition_variable>

namespace vandrel {

/// A desktop that shows nothing. Its owner plays the user by calling the listener. Safe from any thread.
class offscreenBackEnd : public backEnd {
public:
    explicit offscreenBackEnd(const screenDef& screen) : pretendedScreen(screen) {}

    /// The open windows, oldest first.
    [[nodiscard]] std::vector<windowRequestDef> windows() const;
    [[nodiscard]] cursorDef cursor() const;

    [[nodiscard]] screenDef screen() const override { return pretendedScreen; }
    void run(inputListener& listener) override;
    void quit() override;
    void openWindow(windowRequestDef request) override;
    void closeWindow(int id) override;
    void resizeWindow(int id, int width, int height) override;
    void raiseWindow(int /*id*/) override {}
    void present() override {}
    void setCursor(const cursorDef& cursor) override;
    void setClipboard(std::string text) override;
    [[nodiscard]] std::optional<std::string> clipboard() override;

private:
    screenDef pretendedScreen;
    mutable std::mutex lock;
    std::condition_variable changed;
    inputListener* runningListener = nullptr;
    bool quitting = false;
    std::vector<windowRequestDef> openWindows;
    cursorDef shownCursor;
    std::optional<std::string> clipboardText;
};

} // namespace vandrel
