#include "gui/program.h"

#include "gui/icons/icon_painter.h"
#include "gui/toolkit/graph_win.h"

#include <system_error>
#include <thread>

namespace vandrel {

bool runApp(zirovApplication& app, const std::function<void()>& body) {
    std::jthread programThread;
    try {
        programThread = std::jthread([&] {
            body();
            freeGraphobj();
            freeIcons();
            app.images.clear();
            closeGraph();
        });
    } catch (const std::system_error&) {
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
