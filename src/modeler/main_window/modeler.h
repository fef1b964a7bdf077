#pragma once

// What the menus and toolboxes use of the running modeler.

#include "document/model/document.h"
#include "gui/core/event.h"

namespace vandrel {

[[nodiscard]] edit3dDef& modelerDocument();

/// Makes `code` the action, shows its toolbox, and redraws the views and the object list.
void setAction(actionCode code);
/// Highlights the first row of the tool panel.
void edit3dFirstFunc();
/// Redraws the views and the object list.
void modeler3dUpdate();
/// Shows a text in the information box.
void modeler3dEdit(std::string_view text);
void progress3dSimplify(std::int64_t done, std::int64_t total);

void drawFirstView();
void toggleBonesOfFirstView();

/// While one lives, the main window only redraws and takes the running operation's own controls.
class busyScope {
public:
    busyScope();
    ~busyScope();
};

} // namespace vandrel
