/*
 * Builds a window with a menu, a combo, an input line, a button, a tool group and a free drawing,
 * then runs the event loop until Quit is chosen. The widgets are locals of `runDesktopDemo` that
 * the callbacks share: the tool's dialog writes the input line and Save reads it. The tests click
 * at fixed coordinates and compare whole pictures, so moving a widget here means changing them
 * too.
 */
#pragma once

// One window with a little of everything, run both on the desktop and offscreen.

#include "gui/core/event_loop.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/graphics/screen_image.h"
#include "gui/icons/arrows.h"
#include "gui/toolkit/graph_win.h"
#include "gui/widgets/button.h"
#include "gui/widgets/combo.h"
#include "gui/widgets/input.h"
#include "gui/widgets/menu.h"
#include "gui/widgets/tool_group.h"

#include <fstream>

namespace vandrel {

inline void paintSolids(iconPainter& painter) {
    painter.cube({2, 4}, 24);
    painter.sphere({46, 16}, 13, ink::accent);
    painter.cylinder({66, 3}, {86, 29}, ink::green);
    painter.arrow(iconPainter::arc({108, 16}, 11, 11, -60, 220), ink::red);
    painter.dashed({{128, 4}, {152, 4}, {152, 28}, {128, 28}, {128, 4}});
    painter.curve({{132, 22}, {137, 10}, {143, 22}, {148, 10}}, ink::shade);
    painter.handle({152, 28});
    painter.text("Ag", 162, 12);
}

inline void drawSampler() {
    putImage(rasterToImage(*iconRaster({.width = 180, .paint = paintSolids})), 10, 150);
    int x = 200;
    // The step is added before drawing, so the nine arrows stand at x 218, 236 and so on to 362.
    for (const iconDef& arrow :
         {ul_arrow, up_arrow, ur_arrow, le_arrow, no_arrow, ri_arrow, dl_arrow, do_arrow, dr_arrow}) {
        putImage(rasterToImage(*iconRaster(arrow)), x += 18, 160);
    }
    setColor(colors::blue);
    putString("The quick brown fox: WMmw_@ 0123 {gjpqy} é €", 10, 205);
    putEllipse(50, 250, 40, 25);
    putDisc(120, 250, 12, 20);
    xorArcEllipse(120, 250, 30, 15, 0, 270);
    // The end point follows the window's size, so a resize changes the picture and not just its
    // margins.
    putLine(170, 230, getMaxX(), getMaxY());
}

/// "Save" appends the input line to the file "saved", with "+shift" when Shift is held.
inline void runDesktopDemo() {
    menuObjDef menu = {.head = {.y = 5, .x = 5, .width = 80, .height = 20}, .label = "File"};
    menu.items.push_back({.label = "Quit", .callback = [] { return loopAction::stop; }});
    comboObjDef combo = {.head = {.y = 5, .x = 200, .width = 100, .height = 20}, .texts = {"one", "two"}};
    inputObjDef input = inputLine(10, 100, 200);
    buttonObjDef save = {.head = {.y = 100, .x = 220, .width = 70, .height = 20}, .label = "Save"};
    // The callbacks hold the widgets by reference, so the widgets have to outlive `mainLoop`. Each
    // click opens the file afresh in append mode and closes it at once, which lets another process
    // read the line straight away.
    save.callback = [&] {
        std::ofstream("saved", std::ios::app) << input.text << (shiftHeld() ? "+shift\n" : "\n");
    };
    toolGrpObjDef tools = {.head = {.y = 50, .x = 340, .width = 55, .height = 30}, .selected = -1};
    tools.tools.push_back(
        {.width = 50, .height = 25, .label = "Ask", .name = "A tip that leaves the window", .callback = [&] {
             input.setText(askString("Question", "Name", ""));
         }});
    userObjDef sampler = {.draw = drawSampler};

    graphWinDef window;
    addObjects(window, menu, combo, input, save, tools, sampler);
    addWindow(window, placement::centre, placement::centre, "Demo", 400, 300);
    mainLoop();
}

} // namespace vandrel
