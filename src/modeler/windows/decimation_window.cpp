/*
 * Shows a mesh beside a reduced copy of it and lets the user type how many vertices the copy is to
 * have. The entry's callback runs the decimation, which reports to a progress function that
 * updates the state bar and lets the window hear events. Both panes own copies of the caller's
 * mesh, and Ok hands over the reduced one.
 */
#include "modeler/windows/decimation_window.h"

#include "geometry/decimation/decimate.h"
#include "gui/dialogs/progress_window.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/state_bar.h"
#include "toolwindows/preview/view3d.h"
#include "toolwindows/shared_controls.h"

#include <fmt/format.h>

#include <tuple>

namespace vandrel {
namespace {

/// One half of the window: a mesh with its picture and its counts.
struct meshPaneDef {
    obj3dPtr mesh;
    groupObjDef frame;
    view3dDef preview;
    inputObjDef vertexCount;
    inputObjDef faceCount;
};

struct decimationWinDef {
    meshPaneDef input;
    meshPaneDef decimated;
    exStateBarObjDef progress = {.head = {.y = 340, .width = 749, .height = 30}};
    // The percentage last drawn. No report gives -1, so the first one of a run gets drawn.
    std::int64_t shownPercent = -1;
    desktopHearing hearing;
    // Keeps an event heard during a run from starting a second run inside the first.
    bool running = false;
};

// The preview refers by bare pointer to the mesh that the pane owns, so the mesh must be replaced
// here and not in the pane alone.
void setMesh(meshPaneDef& pane, obj3dPtr mesh) {
    pane.mesh = std::move(mesh);
    pane.preview.objects = {pane.mesh.get()};
    pane.vertexCount.setInt(pane.mesh->nbVertex());
    pane.faceCount.setInt(pane.mesh->nbFace());
}

meshPaneDef meshPane(int x, std::string label, const obj3dDef& mesh, const camera3dDef& camera) {
    meshPaneDef pane = {
        .frame = {.head = {.y = 10, .x = x, .width = 340, .height = 280}, .label = std::move(label)},
        .preview = {.head = {.y = 20, .x = x + 10, .width = 320, .height = 200}},
        .vertexCount = underPrompt("nb Vertices :", displayOnly(inputLine(x + 10, 250, fieldWidth))),
        .faceCount = underPrompt("nb Faces :", displayOnly(inputLine(x + 150, 250, fieldWidth))),
    };
    view3dResetMatrix(pane.preview, camera.position, camera.direction);
    setMesh(pane, dupObj3d(mesh));
    return pane;
}

void progress3dDecimation(decimationWinDef& win, std::int64_t done, std::int64_t total) {
    if (total < 1) {
        return;
    }
    // Ok and Cancel take effect when the run is over, which nothing stops.
    const windowId window = win.progress.head.window;
    const std::int64_t percent = done * 100 / total;
    // The bar is redrawn only when the whole percentage changes. With a total of 300, reports 3, 4
    // and 5 all give 1, so 4 and 5 draw nothing.
    if (std::exchange(win.shownPercent, percent) == percent) {
        std::ignore = win.hearing.whenDue(window);
        return;
    }
    win.progress.progressLabel = fmt::format("Decimation running  ({} / {}) :", done, total);
    win.progress.total = total;
    win.progress.done = std::min(done, total);
    exStateBarUpdate(win.progress);
    std::ignore = win.hearing.now(window);
}

void decimationWinDecimateCallback(decimationWinDef& win) {
    if (win.running) {
        return;
    }
    meshPaneDef& pane = win.decimated;
    const int wanted = pane.vertexCount.intValue();
    // An entry below 1 is dropped, and the field goes back to the present count.
    if (wanted < 1) {
        pane.vertexCount.setInt(pane.mesh->nbVertex());
        return;
    }
    // Decimation can't bring vertices back, so a larger count starts again from the input. With
    // 1000 vertices in the input and 200 now, a wish for 100 goes on from the 200, and one for 500
    // starts from the 1000.
    const obj3dDef& source = wanted >= pane.mesh->nbVertex() ? *win.input.mesh : *pane.mesh;
    win.running = true;
    // The source may be the pane's own mesh, so setMesh may replace it only after the decimation
    // has returned.
    setMesh(pane, edgeCostDecimate(source, wanted, std::bind_front(progress3dDecimation, std::ref(win))));
    win.running = false;

    win.shownPercent = -1;
    // Clears the label and the counts but keeps the head, which holds the bar's place and window.
    win.progress = {.head = win.progress.head};
    objDraw(win.progress);
    objDraw(pane.preview);
}

} // namespace

obj3dPtr decimationWinOpen(const obj3dDef& mesh, const camera3dDef& camera) {
    decimationWinDef win = {.input = meshPane(10, "Orginal model", mesh, camera),
                            .decimated = meshPane(400, "Decimated model", mesh, camera)};
    win.decimated.vertexCount.active = true;
    win.decimated.vertexCount.callback = [&win] { decimationWinDecimateCallback(win); };
    bool accepted = false;
    buttonObjDef ok = okButton(buttonPlace(20, 310), accepted);
    buttonObjDef cancel = cancelButton(buttonPlace(110, 310));

    graphWinDef window;
    for (meshPaneDef* pane : {&win.input, &win.decimated}) {
        addObjects(window, pane->frame, pane->preview, pane->vertexCount, pane->faceCount);
    }
    addObjects(window, ok, cancel, win.progress);
    runDialog(window, "Decimation", 750, 370);
    return accepted ? std::move(win.decimated.mesh) : nullptr;
}

} // namespace vandrel
