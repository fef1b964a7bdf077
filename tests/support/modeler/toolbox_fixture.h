#pragma once

#include "modeler/main_app.h"
#include "modeler/main_window/main_window.h"
#include "support/base/scratch_dir.h"
#include "support/toolwindows/dialog_steps.h"

#include <gtest/gtest.h>

namespace vandrel {

/// The whole modeler, running offscreen in a folder of its own, to be worked through its tool panel.
struct toolboxFixture : testing::Test {
    scratchDir folder;
    guiDriver gui{mainApp};
    edit3dDef& document = win3d().document;

    /// Runs `work` as a command of the modeler.
    void change(const std::function<void()>& work);
    /// A selected box of six faces.
    editObj3dDef& addCube(vector3dDef center = {});
    /// Shows the toolbox of `action` with these elements selected, oldest first.
    void select(actionCode action, editObj3dDef& object, const std::vector<int>& indices = {0});
    void undo(int steps = 1);

    /// Clicks the first row of the panel whose help text starts so.
    void press(std::string_view help);
    void pressRow(int row);

    /// The middle of a row of the object list, as it stands on the screen.
    [[nodiscard]] static pointDef listRow(int row);
};

} // namespace vandrel
