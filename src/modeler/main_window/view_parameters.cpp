/*
 * Ties the "Params" panel to the last visible view in both directions. A control's callback writes
 * the panel's values into that view and redraws it, while modelerUpdateViewParameters copies the
 * view's values back. The panel has to be refreshed whenever another view becomes the last visible
 * one, or the next click would give that view the settings of the previous one.
 */
#include "modeler/main_window/view_parameters.h"

#include "editview/zoom_choice.h"

namespace vandrel {
namespace {

// The zoom box is filled and read with this same list, so both directions agree on what an entry
// means.
constexpr float zoomValues[] = {8, 7,    6,    5,    4.5F, 4,    3.5F, 3,    2.5F, 2,    1.5F,
                                1, 0.9F, 0.8F, 0.7F, 0.6F, 0.5F, 0.4F, 0.3F, 0.2F, 0.1F, 0.05F};

void modelerViewConfigCallback(win3dDef& window) {
    ed3dDrawDef& view = window.lastVisibleView();
    view.iso = window.parameters.iso.state;
    // The selected entry is cast straight to the enumeration, so drawTypeList must follow the
    // order of viewDrawType.
    view.drawType = static_cast<viewDrawType>(window.parameters.drawType.selected);
    view.lightAtUser = window.parameters.lightAtUser.state;
    objDraw(view);
}

void changeZoomCallback(win3dDef& window) {
    window.lastVisibleView().zoom = takeZoomChoice(window.parameters.zoom, zoomValues);
    objDraw(window.lastVisibleView());
}

} // namespace

void addViewParameters(win3dDef& window) {
    constexpr int left = 90;
    const auto rowAt = [](int y) { return graphObjDef{.y = y, .x = left, .width = 130, .height = 20}; };
    // All three settings controls share this callback, which writes all three values whichever one
    // was used. It looks up the view when called, so it follows a change of layout. It holds the
    // window by reference, so the window must outlive the panel.
    const auto configure = [&window] { modelerViewConfigCallback(window); };
    viewParametersDef& panel = window.parameters;
    panel = {
        .frame = {.head = {.y = 40, .x = 80, .width = 150, .height = 270, .resizeFlags = follows::height},
                  .label = "Params"},
        .drawTypePrompt = promptAt(left, 55, "Draw Type :"),
        .drawType = {.head = rowAt(75),
                     .texts = {drawTypeList.begin(), drawTypeList.end()},
                     .callback = configure},
        .iso = {.head = rowAt(115), .label = "Iso View", .callback = configure},
        .lightAtUser = {.head = rowAt(145), .label = "ligth at user", .callback = configure},
        .zoomPrompt = promptAt(left, 175, "Zoom :"),
        .zoom = {.head = rowAt(195), .callback = [&window] { changeZoomCallback(window); }},
    };
    // The controls get the view's values before they join the window.
    modelerUpdateViewParameters(window);
    addObjects(window.toolkitWindow, panel.frame, panel.iso, panel.drawTypePrompt, panel.drawType,
               panel.lightAtUser, panel.zoomPrompt, panel.zoom);
}

void modelerUpdateViewParameters(win3dDef& window) {
    const ed3dDrawDef& view = window.lastVisibleView();
    window.parameters.iso.state = view.iso;
    window.parameters.lightAtUser.state = view.lightAtUser;
    window.parameters.drawType.selected = static_cast<int>(view.drawType);
    showZoomChoice(window.parameters.zoom, zoomValues, view.zoom);
}

} // namespace vandrel
