#include "toolwindows/ray_tracing/ray_progress.h"

#include "base/core/clock.h"
#include "base/image/raster_ops.h"
#include "gui/graphics/draw.h"
#include "gui/graphics/screen_image.h"
#include "gui/toolkit/graph_win.h"
#include "gui/widgets/button.h"
#include "gui/widgets/slide.h"
#include "render3d/raytrace/ray_tracer.h"
#include "toolwindows/ray_tracing/fit_to_screen.h"

namespace vandrel {
namespace {

constexpr sizeDef surround = {20, 85};
constexpr int smallestWidth = 170;
constexpr int buttonWidth = 70;
constexpr int perMilleStep = 10;
constexpr std::uint32_t longestSilence = 50; // milliseconds

class rayProgressWindow {
public:
    explicit rayProgressWindow(const rasterDef& output) : output(output) {
        const sizeDef shown = fitToScreen(output, surround);
        const int width = std::max(shown.width + surround.width, smallestWidth);
        const int gap = (width - 2 * buttonWidth) / 3;
        const auto buttonAt = [&](int x) {
            return graphObjDef{.y = shown.height + 55, .x = x, .width = buttonWidth, .height = buttonHeight};
        };
        image = {.head = {.y = 10, .x = 10, .width = shown.width, .height = shown.height},
                 .draw = [this] { drawPicture(); }};
        bar = {.head = {.y = shown.height + 20, .x = 10, .width = width - 20, .height = 25}};
        stop = {.head = buttonAt(gap), .label = "Stop", .callback = [this] { stopped = true; }};
        hide = {.head = buttonAt(2 * gap + buttonWidth), .label = "Hide", .callback = [this] {
                    hidden = !hidden;
                }};
        addObjects(window, image, bar, stop, hide);
        addWindow(window, placement::centre, placement::centre, "Ray Tracing", width,
                  shown.height + surround.height);
        handleEvents();
    }

    /// From here on other threads may write the picture, and only its whole rows can be read.
    void beginTracing() { isTracing = true; }

    /// Every row above `y` is stored, and on one thread the row `y` up to `x`. False once the user has
    /// stopped the rendering.
    bool update(int x, int y) {
        const int wholeRows = std::min(y, image.head.height);
        if (wholeRows > shownRows) {
            if (!hidden) {
                drawRows(shownRows, wholeRows - shownRows);
            }
            shownRows = wholeRows;
        }
        const int perMille = saturate((std::int64_t{y} * output.width + x) * 1000 / countOf(output.pixels));
        if (perMille > bar.value + perMilleStep) {
            bar.value = perMille;
            objDraw(bar);
            handleEvents();
        } else if (getTime() - lastHandled >= longestSilence) {
            handleEvents();
        }
        return !stopped;
    }

private:
    /// The rows still being traced show black until they are whole.
    void drawPicture() const {
        const int readable = isTracing ? shownRows : image.head.height;
        if (readable > 0) {
            drawRows(0, readable);
        }
        if (readable < image.head.height) {
            setDrawWindow(window.id);
            setColor(colors::black);
            putRectangle(image.head.x, image.head.y + readable, image.head.x + image.head.width - 1,
                         image.head.y + image.head.height - 1);
        }
    }

    void drawRows(int first, int count) const {
        setDrawWindow(window.id);
        putImage(rasterToImage(*subRaster(output, 0, first, image.head.width, count)), image.head.x,
                 image.head.y + first);
    }

    // Input for any other window could change the meshes under the tracer.
    void handleEvents() {
        if (pumpEvents(window.id) == loopAction::stop) {
            stopped = true;
        }
        lastHandled = getTime();
    }

    const rasterDef& output;
    bool stopped = false;
    bool hidden = false;
    bool isTracing = false;
    int shownRows = 0; ///< Drawn, or passed over while hidden.
    std::uint32_t lastHandled = 0;
    userObjDef image;
    slideDef bar;
    buttonObjDef stop;
    buttonObjDef hide;
    graphWinDef window;
};

} // namespace

void rayTracingWithProgress(rayTraceSceneDef& scene) {
    rayProgressWindow progress(*scene.output);
    progress.beginTracing();
    scene.perPixel = [&](const rayTraceSceneDef& at) { return progress.update(at.x, at.y); };
    rayTracing(scene);
    scene.perPixel = nullptr;
}

} // namespace vandrel
