#include "toolwindows/ray_tracing/ray_progress.h"

#include "base/image/raster_ops.h"
#include "gui/dialogs/progress_window.h"
#include "gui/graphics/draw.h"
#include "gui/graphics/screen_image.h"
#include "render3d/raytrace/ray_tracer.h"
#include "toolwindows/ray_tracing/fit_to_screen.h"

namespace vandrel {
namespace {

constexpr sizeDef surround = {20, 85};
constexpr int smallestWidth = 170;

class rayProgressWindow {
public:
    explicit rayProgressWindow(const rasterDef& output) : output(output) {
        const sizeDef shown = fitToScreen(output, surround);
        const int width = std::max(shown.width + surround.width, smallestWidth);
        constexpr int buttonWidth = progressLoop::stopWidth;
        const int gap = (width - 2 * buttonWidth) / 3;
        const auto buttonAt = [&](int x) {
            return graphObjDef{.y = shown.height + 55, .x = x, .width = buttonWidth, .height = buttonHeight};
        };
        image = {.head = {.y = 10, .x = 10, .width = shown.width, .height = shown.height},
                 .draw = [this] { drawPicture(); }};
        loop.bar.head = {.y = shown.height + 20, .x = 10, .width = width - 20, .height = 25};
        loop.stop.head = buttonAt(gap);
        hide = {.head = buttonAt(2 * gap + buttonWidth), .label = "Hide", .callback = [this] {
                    hidden = !hidden;
                }};
        addObjects(loop.window, image, loop.bar, loop.stop, hide);
        addWindow(loop.window, placement::centre, placement::centre, "Ray Tracing", width,
                  shown.height + surround.height);
        loop.handleEvents();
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
        return loop.advance(saturate((std::int64_t{y} * output.width + x) * 1000 / countOf(output.pixels)));
    }

private:
    /// The rows still being traced show black until they are whole.
    void drawPicture() const {
        const int readable = isTracing ? shownRows : image.head.height;
        if (readable > 0) {
            drawRows(0, readable);
        }
        if (readable < image.head.height) {
            setDrawWindow(loop.window.id);
            setColor(colors::black);
            putRectangle(image.head.x, image.head.y + readable, image.head.x + image.head.width - 1,
                         image.head.y + image.head.height - 1);
        }
    }

    void drawRows(int first, int count) const {
        setDrawWindow(loop.window.id);
        putImage(rasterToImage(*subRaster(output, 0, first, image.head.width, count)), image.head.x,
                 image.head.y + first);
    }

    const rasterDef& output;
    bool hidden = false;
    bool isTracing = false;
    int shownRows = 0; ///< Drawn, or passed over while hidden.
    userObjDef image;
    buttonObjDef hide;
    progressLoop loop; ///< Last, so that its window closes before the objects in it go.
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
