/*
 * Builds the modeler's main window, runs the event loop and cleans up after it. The window is a
 * local of the main function and owns the document, the four views and the widgets. The callbacks
 * set up here hold references to it, so it must neither move nor end before the loop does. User
 * input reaches the document through these callbacks, through the command runner and through the
 * key handler.
 */
#include "modeler/main_app.h"

#include "base/io/operation_log.h"
#include "editview/view_camera.h"
#include "gui/core/event_loop.h"
#include "gui/core/services.h"
#include "gui/widgets/input.h"
#include "modeler/main_window/modeler.h"
#include "modeler/main_window/object_list.h"
#include "modeler/main_window/shortcuts.h"
#include "modeler/main_window/view_parameters.h"
#include "modeler/menus/edit_commands.h"
#include "modeler/menus/menus.h"
#include "modeler/windows/image_modeler_window.h"
#include "modeler/windows/keyframe_window.h"
#include "render3d/scanline/lib3d.h"

namespace vandrel {
namespace {

// Row 7 and column 7 are where the two bars of the crosshair meet.
constexpr int cursorHotSpot = 7;

/// '#' is black, '.' white and ' ' transparent.
constexpr std::string_view crosshair[] = {
    "      .#.       ", //
    "      .#.       ", //
    "      .#.       ", //
    "      .#.       ", //
    "      .#.       ", //
    "      .#.       ", //
    "......   ...... ", //
    "###### . ###### ", //
    "......   ...... ", //
    "      .#.       ", //
    "      .#.       ", //
    "      .#.       ", //
    "      .#.       ", //
    "      .#.       ", //
    "      .#.       ", //
    "                ",
};

/// A bit is set where the crosshair has `pixel`.
cursorMaskDef crosshairMask(char pixel) {
    // The mask is filled row by row, 16 pixels to a row, with the leftmost pixel in the highest
    // bit of its byte. Bit 23 is row 1, column 7, and becomes the value 0x01 in byte 2. The mask
    // must not exceed 256 bits, or the row index would leave the picture.
    cursorMaskDef mask = {};
    for (std::size_t bit = 0; bit < mask.size() * 8; ++bit) {
        if (crosshair[bit / 16][bit % 16] == pixel) {
            mask[bit / 8] |= 0x80 >> bit % 8;
        }
    }
    return mask;
}

// Gives a view its way back to the rest of the program, so that the view needs no knowledge of the
// main window. The lambdas that capture do so by reference and look up the document's state when
// they are called.
editViewHostDef viewHost(win3dDef& window) {
    return {
        .report = modeler3dEdit,
        .refresh = modeler3dUpdate,
        .redrawViews = drawVisibleViews,
        .actionChanged = [&window] { setAction(window.document.action); },
        .viewConfigured =
            [&window] {
                modelerUpdateViewParameters(window);
                mainRedraw(window.toolkitWindow.id);
            },
        .askTranslation = [] { runCommand(translate3dCallback); },
        .askRotation = [] { runCommand(rotate3dCallback); },
        .askScale = [] { runCommand(scale3dCallback); },
        .showKeyframeValues =
            [&window](keyframeDef& keyframe) {
                // The animated object is dereferenced unchecked, so a view may ask for this only
                // while one is set.
                animValuesWinOpen(*window.document.animation.object, keyframe, modeler3dUpdate);
            },
    };
}

graphObjDef toolGroupPlace(int y, int height) {
    return {.y = y, .x = 5, .width = 72, .height = height};
}

// Places the widgets for the initial window size; the resize flags tell which sides follow later.
// The list ends at 550 minus the bar height and the state bar starts at 559 minus it, so 9 pixels
// stay free between them.
void win3dInit(win3dDef& window) {
    const int barHeight = inputHeight();
    fillMenus(window);
    window.selector = {.head = toolGroupPlace(40, 142), .horizontalGap = 2, .verticalGap = 2};
    window.panel = {.head = toolGroupPlace(200, 317), .horizontalGap = 2, .verticalGap = 2};
    window.information.head = {.y = 225, .x = 90, .width = 130, .height = 75, .resizeFlags = follows::height};
    window.objectList = {
        .head = {.y = 320,
                 .x = 80,
                 .width = 150,
                 .height = mainWindowHeight - barHeight - 330,
                 .resizeFlags = follows::size | follows::y},
        .draw = [&window] { modeler3dSelectDraw(window); },
        .event = [&window](const eventDef& event) { modeler3dSelectEvent(window, event); },
    };
    window.stateBar.head = {.y = mainWindowHeight - 1 - barHeight,
                            .width = mainWindowWidth,
                            .height = barHeight,
                            .resizeFlags = follows::width | follows::y};
    // All four views are prepared with the same area, document and host, but only the first is
    // added to the window below, in line with an initial visible count of 1.
    for (ed3dDrawDef& view : window.views) {
        view.head = viewArea();
        view.document = &window.document;
        view.host = viewHost(window);
        ed3dDrawResetMatrix(view);
    }

    // The oldest objects are painted last, so the menus come first.
    addEach(window.toolkitWindow, window.menus);
    addObjects(window.toolkitWindow, window.selector, window.panel);
    addViewParameters(window);
    addObjects(window.toolkitWindow, window.information, window.objectList, window.views.front(),
               window.stateBar);
    window.toolkitWindow.keyHandler = [&window](keyCode key) { return win3dShortcut(window, key); };
}

} // namespace

void mainApp() {
    // White pixels are in neither mask: the first marks the transparent ones, the second the black
    // ones.
    setAppCursor(cursorHotSpot, cursorHotSpot, crosshairMask(' '), crosshairMask('#'));
    lib3dInit();
    win3dDef window;
    // The window is registered before anything is built, so code that goes through win3d() finds
    // it from here on.
    setWin3d(&window);
    window.document.edgeProgress = progress3dSeg;
    window.commandRunner = runCommand;
    win3dInit(window);
    addWindow(window.toolkitWindow, placement::centre, placement::centre, "3D Modeler", mainWindowWidth,
              mainWindowHeight);
    setAction(actionCode::objectSelect);
    initModelerLogFile();

    mainLoop();

    freeImgModeler();
    freeGraphobj();
    lib3dClean();
    closeModelerLogFile();
    // Cleared last, while the window still exists: until here win3d() works for the cleanup calls,
    // and afterwards it would dereference null.
    setWin3d(nullptr);
}

} // namespace vandrel
