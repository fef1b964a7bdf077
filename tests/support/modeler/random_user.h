#pragma once

#include "gui/widgets/tool_group.h"
#include "support/gui/gui_driver.h"

#include <random>

namespace vandrel {

/// Uses the running modeler and all its windows at random. It never quits, and never leaves the current
/// folder.
class randomUser {
public:
    randomUser(guiDriver& driver, unsigned seed) : gui(driver), random(seed) {}

    /// One gesture in the newest window.
    void step();

    /// What the last step did.
    [[nodiscard]] const std::string& lastStep() const { return description; }

private:
    int below(int limit);
    bool oneIn(int count) { return below(count) == 0; }
    template <class Items>
    auto oneOf(const Items& items) {
        return std::data(items)[below(static_cast<int>(std::size(items)))];
    }

    pointDef somewhereIn(const graphObjDef& box);
    pointDef aimInView();
    void gestureAt(pointDef at);
    void pressTool(const toolGrpObjDef& group);
    void chooseAnyMenuItem();
    void answerFileSelector();
    void useMainWindow();
    void useDialog();

    guiDriver& gui;
    std::mt19937 random;
    std::string description;
};

/// Takes one step toward closing the newest window, by accepting or, where it can be, by cancelling.
void leaveDialog(guiDriver& gui, bool accepting);

} // namespace vandrel
