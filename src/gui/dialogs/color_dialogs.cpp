/*
 * Runs two modal colour dialogs in which several controls edit one colour and stay in step. A
 * button, a bar or the strip reports its colour to the dialog's local `show`, which stores it,
 * redraws the sample or swatch and sets the bars to match. The bars hold positions, not channels;
 * `showChannels` and `barsColor` convert between the two. Each dialog calls `show` once before it
 * runs, so that its controls start from the caller's colour.
 */
#include "gui/dialogs/color_dialogs.h"

#include "base/core/numbers.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/gradient.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/paint.h"
#include "gui/widgets/scroll_bar.h"

#include <array>

namespace vandrel {

namespace {

using showColorFunc = std::function<void(rgbValue)>;

/// Red, green and blue. Full intensity is at the top or at the right.
using channelBarsDef = std::array<scrollObjDef, 3>;

// The mapping is its own inverse, so it turns an intensity into a position as well as a position
// into an intensity. On a vertical bar position 0 stands for `scrollRange`, and position
// `scrollRange` for 0.
int intensityOf(const scrollObjDef& bar, int position) {
    return bar.direction == orientation::vertical ? scrollRange - position : position;
}

void showChannels(channelBarsDef& bars, rgbValue color) {
    const std::array channels = {redOf(color), greenOf(color), blueOf(color)};
    for (int index = 0; index < countOf(bars); ++index) {
        // Multiplying before dividing keeps the precision, and 255 lands exactly on `scrollRange`,
        // which is position 0 on a vertical bar.
        bars[index].position = intensityOf(bars[index], channels[index] * scrollRange / 255);
        objDraw(bars[index]);
    }
}

rgbValue barsColor(const channelBarsDef& bars) {
    // Rounding to nearest gives every channel back exactly as `showChannels` got it.
    const auto channel = [](const scrollObjDef& bar) {
        return (intensityOf(bar, bar.position) * 255 + scrollRange / 2) / scrollRange;
    };
    return packRgb(channel(bars[0]), channel(bars[1]), channel(bars[2]));
}

/// Lays the bars out side by side from `first` on, and has them report to `show`.
void addChannelBars(graphWinDef& window, channelBarsDef& bars, scrollObjDef first, int spacing,
                    const showColorFunc& show) {
    // The bars are captured by reference and must outlive the dialog, but `show` is copied:
    // callers pass a lambda, so the std::function here is a temporary that ends with the call.
    first.callback = [&bars, show] { show(barsColor(bars)); };
    for (scrollObjDef& bar : bars) {
        // The copy brings the callback along, so moving one bar reports the colour of all three.
        bar = first;
        addObject(window, bar);
        (first.direction == orientation::vertical ? first.head.x : first.head.y) += spacing;
    }
}

std::vector<buttonObjDef> colorButtons(const showColorFunc& show) {
    constexpr rgbValue inPairs[] = {0x000000, 0xFFFFFF, 0x8F8F8F, 0xCCCCCC, 0xFF0000,
                                    0x00FFFF, 0x0000FF, 0xFFFF00, 0x00FF00, 0xFF00FF};
    std::vector<buttonObjDef> buttons;
    for (const rgbValue color : inPairs) {
        // The count before the push is the index of the new button, two to a row: index 3 goes to
        // y = 50 + 1 * 40 = 90 and x = 15 + 1 * 40 = 55.
        const int index = countOf(buttons);
        buttons.push_back(
            {.head = {.y = 50 + index / 2 * 40, .x = 15 + index % 2 * 40, .width = 30, .height = 30},
             .icon = swatchIcon(15, 15, color),
             .callback = [show, color] { show(color); }});
    }
    return buttons;
}

constexpr graphObjDef sampleHead{.y = 10, .x = 10, .width = 70, .height = 20};

/// The "Colors" dialog around the caller's `sample`, which `setSample` changes. True after Ok.
bool runColorsDialog(const objectRefDef& sample, rgbValue start, const showColorFunc& setSample) {
    channelBarsDef bars;
    const auto show = [&](rgbValue color) {
        setSample(color);
        objDraw(sample);
        showChannels(bars, color);
    };
    bool accepted = false;
    groupObjDef group{.head = {.y = 40, .x = 5, .width = 90, .height = 210}, .label = "Colors"};
    std::vector<buttonObjDef> buttons = colorButtons(show);
    buttons.push_back(okButton({.y = 230, .x = 115, .width = 70, .height = buttonHeight}, accepted));
    buttons.push_back(cancelButton({.y = 230, .x = 215, .width = 70, .height = buttonHeight}));
    std::array prompts = {promptAt(120, 40, "100"), promptAt(120, 130, "0"), promptAt(163, 15, "Red"),
                          promptAt(207, 15, "Green"), promptAt(262, 15, "blue")};

    // Declared after the objects added to it, the window is destroyed first, while they still
    // exist.
    graphWinDef window;
    addObject(window, sample);
    addObject(window, group);
    addEach(window, buttons);
    addEach(window, prompts);
    addChannelBars(window, bars, {.head = {.y = 40, .x = 165, .width = scrollBarThickness, .height = 100}},
                   50, show);
    show(start);
    runDialog(window, "Colors", 303, 262);
    return accepted;
}

// The strip has a column of six blue levels for each pair of red and green levels.
constexpr int blockWidth = 12;
constexpr int blockHeight = 6;
constexpr int stripRows = 6;
constexpr graphObjDef stripHead{
    .y = 20, .x = 150, .width = cubeColorCount / stripRows * blockWidth, .height = stripRows * blockHeight};

void drawStrip() {
    for (int index = 0; index < cubeColorCount; ++index) {
        // Index 7 is in row 1 of column 1, so its box starts at x = 162, y = 26. The box is one
        // pixel smaller than its block each way, which leaves a gap between neighbours.
        fillBox({.y = stripHead.y + index % stripRows * blockHeight,
                 .x = stripHead.x + index / stripRows * blockWidth,
                 .width = blockWidth - 1,
                 .height = blockHeight - 1},
                index);
    }
}

// Undoes the layout of `drawStrip`: x = 170, y = 30 gives column 1 and row 1, hence index 1 * 6 +
// 1 = 7. The point must lie inside `stripHead`, which the caller checks; a pixel in a gap counts
// with the block to its left or above.
rgbValue stripColorAt(int x, int y) {
    return colorToRgb((x - stripHead.x) / blockWidth * stripRows + (y - stripHead.y) / blockHeight);
}

} // namespace

rgbValue askRgb(rgbValue start) {
    ditherRgbDef sample{.head = sampleHead};
    const bool accepted =
        runColorsDialog(sample, start, [&](rgbValue color) { sample.first = sample.second = color; });
    return accepted ? sample.first : start;
}

colorIndex askColor(colorIndex start) {
    graphicObjDef sample{.head = sampleHead, .shape = graphicShape::filledRectangle};
    const bool accepted =
        runColorsDialog(sample, colorToRgb(start), [&](rgbValue color) { sample.color = rgbToColor(color); });
    return accepted ? sample.color : start;
}

rgbValue colorSelectWinOpen(rgbValue start) {
    rgbValue current = start;
    channelBarsDef bars;
    imageObjDef swatch{.head = {.y = 50, .x = 40, .width = 40, .height = 40}};
    const auto show = [&](rgbValue color) {
        current = color;
        // The swatch gets its raster only here, so `show(start)` has to come before the dialog
        // runs.
        swatch.raster = swatchIcon(swatch.head.width, swatch.head.height, color);
        objDraw(swatch);
        showChannels(bars, color);
    };
    const auto pick = [&](const eventDef& event) {
        if (stripHead.contains(event.x, event.y)) {
            show(stripColorAt(event.x, event.y));
        }
    };
    userObjDef strip{.head = stripHead, .draw = drawStrip, .event = pick};
    std::array prompts = {promptAt(10, 20, "Current Color :"), promptAt(150, 70, "red :"),
                          promptAt(150, 100, "green :"), promptAt(150, 130, "blue :")};
    bool accepted = false;
    buttonObjDef ok = okButton({.y = 190, .x = 20, .width = 70, .height = buttonHeight}, accepted);
    buttonObjDef cancel = cancelButton({.y = 190, .x = 110, .width = 70, .height = buttonHeight});

    graphWinDef window;
    addEach(window, prompts);
    addChannelBars(window, bars,
                   {.head = {.y = 70, .x = 200, .width = 270, .height = scrollBarThickness},
                    .direction = orientation::horizontal},
                   30, show);
    addObjects(window, strip, swatch, ok, cancel);
    show(start);
    runDialog(window, "Select a Color", 590, 220);
    return accepted ? current : start;
}

} // namespace vandrel
