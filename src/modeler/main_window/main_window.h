#pragma once

#include "editview/view.h"
#include "gui/toolkit/graph_win.h"
#include "gui/widgets/combo.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/menu.h"
#include "gui/widgets/radio.h"
#include "gui/widgets/state_bar.h"
#include "gui/widgets/tool_group.h"

namespace vandrel {

constexpr int mainWindowWidth = 780;
constexpr int mainWindowHeight = 560;

/// The "Params" panel. It shows and sets the last visible view.
struct viewParametersDef {
    groupObjDef frame;
    promptObjDef drawTypePrompt;
    comboObjDef drawType;
    radioObjDef iso;
    radioObjDef lightAtUser;
    promptObjDef zoomPrompt;
    comboObjDef zoom;
};

/// The main window and the document that it shows. It must stay where it is after `win3dInit`.
struct win3dDef {
    edit3dDef document;

    std::vector<menuObjDef> menus;
    toolGrpObjDef selector; ///< Chooses the toolbox.
    toolGrpObjDef panel;    ///< The rows of that toolbox.
    viewParametersDef parameters;
    textObjDef information;
    userObjDef objectList;
    int listScroll = 0;
    std::array<ed3dDrawDef, 4> views;
    int visibleViewCount = 1;
    exStateBarObjDef stateBar;
    graphWinDef toolkitWindow;

    /// How the selector and the panel run what the user has pressed.
    void (*commandRunner)(const std::function<void(edit3dDef&)>&) = nullptr;
    std::optional<std::string> commandStatus; ///< What the running command wants the state bar to say.
    std::uint32_t lastPumpTime = 0;
    int busyCount = 0;

    [[nodiscard]] bool isBusy() const { return busyCount > 0; }
    [[nodiscard]] std::span<ed3dDrawDef> visibleViews() { return std::span(views).first(visibleViewCount); }
    [[nodiscard]] ed3dDrawDef& lastVisibleView() { return visibleViews().back(); }
};

/// The window of the running `mainApp`.
[[nodiscard]] win3dDef& win3d();

/// Names the window that `win3d` gives; null when the modeler ends.
void setWin3d(win3dDef* window);

/// What the views share, at the window's initial size.
[[nodiscard]] graphObjDef viewArea();

} // namespace vandrel
