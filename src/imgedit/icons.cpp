/*
 * Describes small button pictures, each as a size and a painting function. Nothing is drawn here:
 * a picture takes shape only when its function runs on an iconPainter. The functions are held as
 * plain pointers, so the lambdas must capture nothing.
 */
#include "imgedit/icons.h"

namespace vandrel {
namespace {

constexpr iconDef toolIcon(void (*paint)(iconPainter&)) {
    return {20, 16, paint};
}

constexpr iconDef presetIcon(void (*paint)(iconPainter&)) {
    return {18, 18, paint};
}

// Gives the profile presets one line style, so that they differ only in their arcs.
void paintProfile(iconPainter& painter, const iconPathDef& path) {
    painter.line(path, ink::shade, 2);
}

} // namespace

const iconDef img_arr = toolIcon([](iconPainter& painter) {
    painter.polygon({{6, 1}, {14, 9}, {10.5, 9}, {12.5, 13}, {10.5, 14}, {8.5, 10}, {6, 12}}, ink::paper);
});
const iconDef img_plt = toolIcon([](iconPainter& painter) { painter.box({8, 6}, {11, 9}, ink::shade); });
const iconDef img_line = toolIcon([](iconPainter& painter) {
    painter.line({{3, 13}, {16, 2}}, ink::outline, 1.5);
});
const iconDef img_rect = toolIcon([](iconPainter& painter) { painter.box({2, 3}, {17, 12}, ink::none); });
const iconDef img_recf = toolIcon([](iconPainter& painter) { painter.box({2, 3}, {17, 12}, ink::shade); });
// Centre 9.5 and radius 7.5 reach from 2 to 17 across, the same width as the box of the rectangle
// icons.
const iconDef img_cir = toolIcon([](iconPainter& painter) {
    painter.ellipse({9.5, 7.5}, 7.5, 5.5, ink::none);
});
const iconDef img_cirf = toolIcon([](iconPainter& painter) {
    painter.ellipse({9.5, 7.5}, 7.5, 5.5, ink::shade);
});

const iconDef profilCircle = presetIcon([](iconPainter& painter) {
    paintProfile(painter, iconPainter::arc({8.5, 15}, 7, 11, 0, 180));
});
const iconDef profilRight = presetIcon([](iconPainter& painter) {
    paintProfile(painter, iconPainter::arc({2, 15}, 13, 12, 0, 90));
});
const iconDef profilLeft = presetIcon([](iconPainter& painter) {
    paintProfile(painter, iconPainter::arc({15, 15}, 13, 12, 90, 180));
});

} // namespace vandrel
