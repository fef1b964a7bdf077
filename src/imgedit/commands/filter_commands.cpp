/*
 * Provides the filter menu. Two templates turn raster functions and fixed kernels into the plain
 * functions that a menu entry holds. Commands built on `inPlace` alter the present picture and
 * refresh the widget, while kernel filters compute a new raster and show that. Both ways keep the
 * file name.
 */
#include "imgedit/commands/filter_commands.h"

#include "base/effects/filters.h"
#include "base/effects/noise.h"
#include "base/image/raster_ops.h"
#include "gui/dialogs/array_dialogs.h"
#include "gui/dialogs/prompts.h"
#include "gui/widgets/paint.h"
#include "imgedit/windows/color_swap_window.h"

#include <numeric>

namespace vandrel {
namespace {

// What the four characters of a cell can hold.
constexpr int minWeight = -999;
constexpr int maxWeight = 9999;

// The function is a template argument because a menu entry has no room for extra data: each
// `inPlace<f>` is a function of its own that takes just the editor. The refresh follows whether or
// not `change` altered anything.
template <void (*change)(rasterDef&)>
void inPlace(imgeditDef& editor) {
    change(editor.picture());
    drawRasterRefresh(editor.widget);
}

void applyKernel(imgeditDef& editor, const kernelDef<3>& kernel) {
    showRaster(editor, filter3x3Raster(editor.picture(), kernel));
}

void applyKernel(imgeditDef& editor, const kernelDef<5>& kernel) {
    showRaster(editor, filter5x5Raster(editor.picture(), kernel));
}

// The kernel is bound by reference at compile time, and its type picks the 3x3 or the 5x5 overload
// of `applyKernel`.
template <const auto& kernel>
void namedFilter(imgeditDef& editor) {
    applyKernel(editor, kernel);
}

/// The weights are divided by their sum.
template <int side>
std::optional<kernelDef<side>> askKernel(const std::string& title, int height) {
    constexpr int cellWidth = 4 * charWidth;
    cellArrayDef table = makeArray(side, side, cellWidth, lineHeight + 5);
    for (arrayCellDef& cell : table.cells) {
        cell.text = "0";
        cell.backgroundColor = faceColor;
    }
    // A 1 in the middle among zeros stands for the unchanged picture, with a sum of 1. The middle
    // is cell 1, 1 for a side of 3 and 2, 2 for a side of 5.
    table.cell(side / 2, side / 2).text = "1";
    if (!askArray(title, side * cellWidth + 10, height, table)) {
        return std::nullopt;
    }
    kernelDef<side> kernel;
    // Weights take the order of the cells, so the table must have exactly as many cells as the
    // kernel has weights. A typed -5000 becomes -999.
    std::ranges::transform(table.cells, kernel.weights.begin(), [](const arrayCellDef& cell) {
        return std::clamp(typedInt(cell.text), minWeight, maxWeight);
    });
    // Nine weights of 1 give a divisor of 9, which makes the filter a plain average.
    kernel.divisor = std::accumulate(kernel.weights.begin(), kernel.weights.end(), 0);
    return kernel;
}

void filter3x3Callback(imgeditDef& editor) {
    // When the table is not accepted there is no kernel, and the picture stays as it is.
    if (const auto kernel = askKernel<3>("3x3 Filter", 3 * lineHeight + 25)) {
        applyKernel(editor, *kernel);
    }
}

void filter5x5Callback(imgeditDef& editor) {
    if (const auto kernel = askKernel<5>("5x5 Filter", 5 * lineHeight + 30)) {
        applyKernel(editor, *kernel);
    }
}

int askPercent(const std::string& title) {
    // The limits keep the sign fixed: -20 becomes 0, so Brighter cannot darken, nor Darker
    // brighten.
    return std::clamp(askInt(title, "Percent :", 10), 0, 100);
}

void askBrighter(rasterDef& raster) {
    luminosityRaster(raster, askPercent("Brighter"));
}

void askDarker(rasterDef& raster) {
    // The same function serves both directions, so 10 percent darker is passed as -10.
    luminosityRaster(raster, -askPercent("Darker"));
}

void askNoise(rasterDef& raster) {
    const auto [red, green, blue] =
        askInts("Noise parameters", {{"Red Noise :", 128}, {"Green Noise :", 128}, {"Blue Noise :", 128}});
    // Each typed number is brought into the range of a colour channel before it is used.
    addNoiseRaster(raster, clampChannel(red), clampChannel(green), clampChannel(blue));
}

// The empty entries are separators, and the order here is the order of the menu.
constexpr editorCommandDef commands[] = {
    {"Dither", inPlace<ditherRaster>},
    {},
    {"Low Soften", namedFilter<lowSoften>},
    {"Medium Soften", namedFilter<mediumSoften>},
    {"High Soften", namedFilter<highSoften>},
    {"Low Sharpen", namedFilter<lowSharpen>},
    {"Medium Sharpen", namedFilter<mediumSharpen>},
    {"Soft Sharpen", namedFilter<softSharpen>},
    {"Diagonal Shatter", namedFilter<diagonalShatter>},
    {"Horizontal Blur", namedFilter<horizontalBlur>},
    {"Vertical Blur", namedFilter<verticalBlur>},
    {"Fire", namedFilter<fire>},
    {"3x3 filter ...", filter3x3Callback},
    {"5x5 filter ...", filter5x5Callback},
    {},
    {"Brigther ...", inPlace<askBrighter>},
    {"Darker ...", inPlace<askDarker>},
    {"Noise ...", inPlace<askNoise>},
    {"Monochrome ...", inPlace<askMonochrome>},
    {"Apply palette ...", inPlace<applyPaletteWin>},
};

} // namespace

editorCommands filterCommands() {
    return commands;
}

} // namespace vandrel
