#pragma once

// What the menus and toolboxes use of the running modeler.

#include "document/model/document.h"

namespace vandrel {

[[nodiscard]] edit3dDef& modelerDocument();

/// Runs one command of the user. The command only changes the document, its action code included; afterwards
/// that action is applied and the window is drawn, once.
void runCommand(const std::function<void(edit3dDef&)>& command);

/// Makes `code` the action, shows its toolbox, and redraws the views and the object list.
void setAction(actionCode code);

/// Empties the information box, and redraws the views and the object list.
void modeler3dUpdate();

void drawVisibleViews();
void drawFirstView();
void toggleBonesOfFirstView();

/// Shows a text in the information box.
void modeler3dEdit(std::string_view text);

/// The state bar shows this text when the running command ends, in place of the toolbox's own.
void showStatus(std::string text);

/// These show a gauge in the state bar, and keep the windows drawn meanwhile.
void progress3dLoad(std::int64_t done, std::int64_t total);
void progress3dSeg(std::int64_t done, std::int64_t total);
void progress3dSimplify(std::int64_t done, std::int64_t total);

/// While one lives, the menus, the shortcuts and the object list are deaf: the main window only redraws and
/// takes the running operation's own controls.
class busyScope {
public:
    busyScope();
    busyScope(const busyScope&) = delete;
    busyScope& operator=(const busyScope&) = delete;
    ~busyScope();
};

} // namespace vandrel
