/*
 * Compares a million `putLine` calls with a plain integer line stepper that writes into an array.
 * Both sides draw the same random lines, made once from a fixed seed. The array has the window's
 * width and height, so each line lies within both.
 */
#include "bench/support/figures.h"
#include "gui/graphics/draw.h"
#include "support/gui/gui_driver.h"

#include <benchmark/benchmark.h>

#include <random>

namespace vandrel {
namespace {

constexpr int width = 780;
constexpr int height = 560;

using lineDef = std::array<int, 4>;

// Draws both ends and does no clipping, so both must lie within `width` by `height`.
void stepIntoArray(std::uint32_t* pixels, const lineDef& line) {
    auto [x, y, endX, endY] = line;
    const int dx = std::abs(endX - x);
    const int dy = std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1;
    const int stepY = y < endY ? width : -width;
    // The longer axis becomes the major one, which moves at every pixel; the other moves when the
    // error reaches `run`.
    const auto [run, rise, majorStep, minorStep] =
        dx >= dy ? std::array{dx, dy, stepX, stepY} : std::array{dy, dx, stepY, stepX};
    // Writes `run` + 1 pixels, so a line of one point still gets its pixel. From (0, 0) to (4, 2),
    // `run` is 4, `rise` is 2 and the error starts at 2, which gives (0, 0), (1, 1), (2, 1), (3,
    // 2), (4, 2).
    for (int count = 0, at = y * width + x, error = run / 2; count <= run; ++count, at += majorStep) {
        pixels[at] = 0xFFFFFF;
        if ((error += rise) >= run) {
            error -= run;
            at += minorStep;
        }
    }
}

double putLineOverPlainStepping() {
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    std::vector<lineDef> lines(1'000'000);
    std::ranges::generate(lines, [&] {
        return lineDef{below(width), below(height), below(width), below(height)};
    });

    std::vector<std::uint32_t> pixels(width * height);
    const auto stepAll = [&] {
        for (const lineDef& line : lines) {
            stepIntoArray(pixels.data(), line);
        }
        benchmark::DoNotOptimize(pixels.data());
    };
    const auto drawAll = [&] {
        for (const auto& [x1, y1, x2, y2] : lines) {
            putLine(x1, y1, x2, y2);
        }
    };

    // Both on the program thread, where drawing happens, neither with the hand-over to it, and both leaving
    // the same white lines.
    guiDriver gui;
    double ratio = 0;
    gui.run([&] {
        openWindow(placement::centre, placement::centre, "Lines", width, height, {});
        setColor(colors::white);
        ratio = bestRatio([&] { return bestSeconds(drawAll); }, [&] { return bestSeconds(stepAll); });
    });
    return ratio;
}

const figureTable figures = {
    {.name = "a million putLine calls / stepping into an array",
     .limit = 1.5,
     .measure = putLineOverPlainStepping},
};

} // namespace
} // namespace vandrel
