/*
 * Gives each key first to the tool panel and then to a fixed table of commands. A table command
 * runs through runCommand, which also applies the action that a toolbox switch leaves in the
 * document.
 */
#include "modeler/main_window/shortcuts.h"

#include "modeler/main_window/modeler.h"
#include "modeler/main_window/tool_panel.h"
#include "modeler/menus/document_commands.h"
#include "modeler/menus/edit_commands.h"
#include "modeler/menus/option_commands.h"
#include "modeler/toolboxes/open_tool.h"

namespace vandrel {
namespace {

template <actionCode action>
void switchToolbox(edit3dDef& document) {
    // The open tool is ended while the document still has the old action.
    endOpenTool(document);
    document.action = action;
}

struct shortcutDef {
    keyCode key;
    void (*command)(edit3dDef&);
};

constexpr shortcutDef shortcuts[] = {
    {keys::del, del3dObjCallback},
    {keys::copy, copy3dCallback},
    {keys::cut, cut3dCallback},
    {keys::paste, past3dCallback},
    {keys::function(2), save3dCallback},
    {keys::function(3), load3dCallback},
    {keys::function(4), saveIncremental3dCallback},
    {keys::function(5), switchToolbox<actionCode::vertexSelect>},
    {keys::function(6), switchToolbox<actionCode::faceSelect>},
    {keys::function(7), switchToolbox<actionCode::objectSelect>},
    {keys::function(8), switchToolbox<actionCode::tools>},
    {keys::function(12), evaluateEquation3dCallback},
};

} // namespace

keyResult win3dShortcut(win3dDef& window, keyCode key) {
    if (const std::optional<int> row = panelRowOfKey(key); row && *row < countOf(window.panel.tools)) {
        toolGrpCall(window.panel, *row);
        return keyResult::consumed;
    }
    const shortcutDef* shortcut = std::ranges::find(shortcuts, key, &shortcutDef::key);
    if (shortcut == std::end(shortcuts)) {
        return keyResult::passOn;
    }
    // While the window is busy the key is still consumed, but its command does not run. This test
    // does not cover the panel tools above.
    if (!window.isBusy()) {
        runCommand(shortcut->command);
    }
    return keyResult::consumed;
}

} // namespace vandrel
