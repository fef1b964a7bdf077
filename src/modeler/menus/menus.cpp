/*
 * Builds the menu bar and ties each entry to its command. Most entries go through item, which puts
 * off the call until the entry is chosen and then runs it by way of runCommand, unless the window
 * is busy. The export, import and view entries are generated from tables, so a new row there
 * appears without a change here. The callbacks keep references to those tables and to the window,
 * which must therefore outlive the menus.
 */
#include "modeler/menus/menus.h"

#include "modeler/main_window/modeler.h"
#include "modeler/main_window/view_layout.h"
#include "modeler/menus/document_commands.h"
#include "modeler/menus/edit_commands.h"
#include "modeler/menus/effect_commands.h"
#include "modeler/menus/exchange_commands.h"
#include "modeler/menus/object_commands.h"
#include "modeler/menus/option_commands.h"
#include "modeler/menus/speed_test.h"
#include "modeler/toolboxes/open_tool.h"
#include "modeler/toolboxes/tools_toolbox.h"

namespace vandrel {
namespace {

using itemList = std::vector<menuItemDef>;

// An item with neither label nor callback, copied into the lists wherever a group ends.
const menuItemDef separator;

menuItemDef item(std::string_view label, const std::function<void(edit3dDef&)>& command) {
    // The command is copied into the callback, as the argument is gone by the time the entry is
    // chosen. Whether the window is busy is tested at that moment, not when the menu is built.
    return {.label = std::string(label), .callback = [command] {
                if (!win3d().isBusy()) {
                    runCommand(command);
                }
            }};
}

// Its result asks the loop to stop. It is put in the menu without item, so it works while the
// window is busy too.
loopAction quit3dCallback() {
    return loopAction::stop;
}

// Ends the tool before the mesh is simplified, a step that the bare simplify3dObjCallback entry
// would skip.
void simplify3dCallback(edit3dDef& document) {
    endToolThatHoldsMesh(document);
    simplify3dObjCallback(document);
}

itemList fileItems() {
    // The key names are plain label text padded to line up. Nothing here binds the keys, so a
    // changed shortcut has to be changed in the label as well.
    itemList items = {
        item("New", new3dCallback),
        item("Load...               F3", load3dCallback),
        item("Save                  F2", save3dCallback),
        item("Save as...", saveAs3dCallback),
        item("Save Incremental      F4", saveIncremental3dCallback),
        separator,
    };
    for (const exportRowDef& row : exportRows) {
        // row has to stay a reference in the loop: the callback keeps it, and it must point at the
        // lasting table and not at a copy that ends with each turn.
        items.push_back(item(row.label, [&row](edit3dDef& document) { exportCommand(document, row); }));
    }
    items.push_back(separator);
    for (const importRowDef& row : importRows) {
        items.push_back(item(row.label, [&row](edit3dDef& document) { importCommand(document, row); }));
    }
    items.insert(items.end(), {separator, {"Quit", quit3dCallback}});
    return items;
}

itemList editItems() {
    return {
        item("Undo", undo3dCallback),
        separator,
        item("Move ...", translate3dCallback),
        item("Rotate ...", rotate3dCallback),
        item("Scale x, y, z...", scale3dCallback),
        item("Scale ...", scaleXYZ3dCallback),
        item("Center selected objects", center3dCallback),
        separator,
        item("Invert faces", invert3dCallback),
        separator,
        item("Cut      Ctrl-x", cut3dCallback),
        item("Copy     Ctrl-c", copy3dCallback),
        item("Paste    Ctrl-v", past3dCallback),
        item("Delete   Del", del3dObjCallback),
        separator,
        item("Calculator ...    F12", evaluateEquation3dCallback),
    };
}

/// These change no document, so they also work during playback.
itemList viewItems(win3dDef& window) {
    itemList items;
    for (const viewLayoutDef& layout : viewLayouts) {
        // Held by reference as well: window is the caller's object and layout an element of
        // viewLayouts.
        items.push_back({std::string(layout.label), [&] { showViewLayout(window, layout); }});
    }
    return items;
}

itemList effectItems() {
    return {
        item("Simplify", simplify3dCallback),
        item("Decimation ...", decimation3dCallback),
        item("Reinit. objects", reinit3dCallback),
        item("Vertex to Grid", roundVertexToGridCallback),
        item("Object Physical Properties ...", physicProperties3dCallback),
        separator,
        item("Test speed ...", speed3dCallback),
        item("Ray Tracing ...", rayTrace3dCallback),
        separator,
        item("Wood texture", wood3dCallback),
        item("Marble texture", marble3dCallback),
        item("sphere texture", sphereTexture3dCallback),
    };
}

itemList objectItems() {
    return {
        item("Grid ...", addGrid3dCallback),
        item("Blob ...", blob3dCallback),
        item("Height field ...", terrain3dCallback),
        item("Plant ...", plant3dCallback),
        item("Textured polygon ...", texturedPoly2dCallback),
        item("Architecture plan ...", architectureCallback),
        item("Mathematical surface ...", mathSurface3dCallback),
        item("Text ...", ttf3dCallback),
        item("From images ...", objectFromImages3dCallback),
    };
}

itemList optionItems() {
    return {
        item("Spline Resolution ...", resolution3dCallback),
        item("Statistics ...", stat3dCallback),
        item("Configure ...", config3dCallback),
        item("mipmap on/off", mipmap3dCallback),
        item("Grid ...", grid3dCallback),
        item("Texture List ...", viewTextureList3dCallback),
    };
}

// All heads share one line and height, so only the place across and the width are given.
menuObjDef menu(const char* label, int x, int width, itemList items) {
    return {
        .head = {.y = 5, .x = x, .width = width, .height = 20}, .label = label, .items = std::move(items)};
}

} // namespace

void fillMenus(win3dDef& window) {
    // Replaces the whole bar. Each x is set by hand from the entry before it: File starts at 5 and
    // is 60 wide, so it ends at 65, and Edit follows after a gap of 10 at 75. Widening a menu
    // means moving those to its right.
    window.menus = {
        menu("File", 5, 60, fileItems()),
        menu("Edit", 75, 60, editItems()),
        menu("Views", 145, 60, viewItems(window)),
        menu("Effect", 225, 70, effectItems()),
        menu("Object", 305, 90, objectItems()),
        menu("Options", 405, 70, optionItems()),
        menu("Help", 485, 70, {{.label = "Help ..."}, item("About ...", modelerAbout3dCallback)}),
    };
}

} // namespace vandrel
