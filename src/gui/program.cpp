/*
 * Runs the program's body on a second thread while the caller serves the platform.
 */
#include "gui/program.h"

#include "base/core/worker_threads.h"
#include "gui/icons/icon_painter.h"
#include "gui/toolkit/graph_win.h"

namespace vandrel {

bool runApp(zirovApplication& app, const std::function<void()>& body) {
    const std::optional<std::jthread> programThread = startThread([&] {
        // The clean-up stays on this thread and precedes closeGraph, which lets the caller's run
        // end.
        body();
        freeGraphobj();
        freeIcons();
        app.images.clear();
        closeGraph();
    });
    if (!programThread) {
        return false;
    }
    app.platform.run(app.input);
    return true;
}

void closeGraph() {
    zirov_app->ring.close();
    zirov_app->platform.quit();
}

} // namespace vandrel
