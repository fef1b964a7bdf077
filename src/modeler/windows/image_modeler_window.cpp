/*
 * Runs the window in which photographs are loaded and marked and the resulting 3D points are
 * viewed. Two panes, each with a list and a view, work on one shared editor, so an edit in one
 * shows in the other. The state outlives the window, and its callbacks hold references into it, so
 * it must stay where it was laid out. Each tool ends by setting a mode, which also drops the point
 * in hand and marks the tool of that mode as selected.
 */
#include "modeler/windows/image_modeler_window.h"

#include "base/image_files/image_files.h"
#include "base/io/file_names.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/select_list.h"
#include "imgedit/image_editor.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/windows/image_modeler/camera_window.h"
#include "modeler/windows/image_modeler/photo_view.h"
#include "toolwindows/icons/tool_icons.h"
#include "toolwindows/preview/view3d_window.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {
namespace {

struct photoPaneDef {
    selectObjDef list;
    netImageDef view;
};

struct imgModelerWinDef {
    markEditorDef editor;
    photoPaneDef upper;
    photoPaneDef lower;
    toolGrpObjDef tools;
};

/// Laid out at the first opening and kept, with the user's work.
std::optional<imgModelerWinDef> imgModelerWin;

void setMode(imgModelerWinDef& win, markMode mode) {
    win.editor.mode = mode;
    win.editor.selectedPoint.reset();
    // Works because the first three tools stand in the order of markMode.
    win.tools.selected = static_cast<int>(mode);
    objDraw(win.tools);
}

void redrawViews(imgModelerWinDef& win) {
    objDraw(win.upper.view);
    objDraw(win.lower.view);
}

void loadImage(imgModelerWinDef& win) {
    const std::optional<std::string> path = askFile("*.jpg");
    fileReasonDef why;
    rasterPtr raster = path ? loadRaster(*path, &why) : nullptr;
    if (!raster) {
        if (path) {
            warnLoadingFailed("Load image", *path, why);
        }
        // A cancelled or failed load leaves the model alone, and setting the same mode again
        // brings the selection back to its tool.
        setMode(win, win.editor.mode);
        return;
    }
    const std::string name = fileWithoutSuffix(*path);
    imgModelerAddImage(win.editor.model, std::move(raster), name);
    for (photoPaneDef* pane : {&win.upper, &win.lower}) {
        // Both lists grow together with model.images, so a row number is also an image index.
        pane->list.texts.push_back(name);
        objDraw(pane->list);
    }
    redrawViews(win);
    setMode(win, markMode::move);
}

/// Choosing the lower view's own image again opens it in the image editor.
void chooseImage(imgModelerWinDef& win, photoPaneDef& pane) {
    const int row = pane.list.selectedIndex();
    if (row < 0) {
        return;
    }
    // A view starts with image 0, so choosing the first row of the lower list opens the editor
    // even if nothing was chosen there before.
    if (&pane == &win.lower && row == pane.view.image) {
        rasterPtr& raster = win.editor.model.images[row].raster;
        // The editor gets a copy, and its result replaces the raster in the model, where the upper
        // view finds it as well.
        raster = imgeditWinOpen(dupRaster(raster));
    }
    pane.view.image = row;
    redrawViews(win);
}

void placeCameras(imgModelerWinDef& win) {
    setMode(win, markMode::move);
    setCamWinOpen(win.editor.model);
}

void viewPoints(imgModelerWinDef& win) {
    const obj3dPtr sphere = referenceSphere();
    // Moves the sphere away from the origin, which dragged cameras look at, so that it stands
    // beside the points.
    transformObject(*sphere, translationMatrix({30, 0, 0}));
    const obj3dPtr points = imgModelerTo3dObject(win.editor.model);
    // With too few images or points there is no mesh, and the sphere is shown alone. The list
    // holds bare pointers, and the two locals own the meshes.
    view3dWinOpen(points ? std::vector{sphere.get(), points.get()} : std::vector{sphere.get()});
    setMode(win, markMode::move);
}

void layOutPane(imgModelerWinDef& win, photoPaneDef& pane, int y) {
    // The callback keeps references to win and pane, so neither may be moved or copied elsewhere
    // afterwards.
    pane.list = {.head = {.y = y, .x = 10, .width = 120, .height = 260},
                 .callback = [&] { chooseImage(win, pane); }};
    pane.view = {.head = {.y = y, .x = 140, .width = 557, .height = 260},
                 .editor = &win.editor,
                 .redrawViews = [&win] { redrawViews(win); }};
}

void layOut(imgModelerWinDef& win) {
    layOutPane(win, win.upper, 10);
    layOutPane(win, win.lower, 280);
    win.tools = {.head = {.y = 10, .x = 707, .width = 73, .height = 200},
                 .horizontalGap = 2,
                 .verticalGap = 2,
                 .tools = {iconTool(i_select, [&win] { setMode(win, markMode::move); }),
                           iconTool(i_nw_edg, [&win] { setMode(win, markMode::addEdges); }),
                           iconTool(i_delete, [&win] { setMode(win, markMode::deletePoints); }),
                           iconTool(i_load, [&win] { loadImage(win); }),
                           iconTool(i_save, [&win] { setMode(win, win.editor.mode); }),
                           iconTool(i_camera, [&win] { placeCameras(win); }),
                           iconTool(i_view, [&win] { viewPoints(win); })}};
}

} // namespace

void imgModelerWinOpen() {
    if (!imgModelerWin) {
        // The state is put in its final place before layOut makes references to it. Laying out a
        // local and moving it in would leave the callbacks pointing at the dead local.
        imgModelerWin = imgModelerWinDef();
        layOut(*imgModelerWin);
    }
    imgModelerWinDef& win = *imgModelerWin;
    buttonObjDef ok = closeButton(buttonPlace(20, 550), "Ok");
    // Edits go straight into the kept state and no earlier copy is held, so they are still there
    // at the next opening after Cancel too.
    buttonObjDef cancel = cancelButton(buttonPlace(110, 550));

    graphWinDef window;
    addObjects(window, win.upper.list, win.upper.view, win.lower.list, win.lower.view, win.tools, ok, cancel);
    runDialog(window, "Create Model from Images", 790, 580);
}

// Drops the images, points and edges, and the next opening starts empty. Must not run while the
// window is open, because its objects belong to this state.
void freeImgModeler() {
    imgModelerWin.reset();
}

} // namespace vandrel
