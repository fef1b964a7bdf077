/*
 * Draws the tool icons from vector shapes, each icon being a constant that holds its paint
 * function. Shapes are painted in the order of the calls, so backgrounds come first and details
 * later. The icons for adding and removing a point share one polyline and differ in its middle
 * handle and in the sign beside it.
 */
#include "toolwindows/icons/tool_icons.h"

namespace vandrel {

namespace {

void paintPolylineWithPoint(iconPainter& icon, rgbValue pointColor) {
    // The line goes first so that the handles lie on top of its corners.
    icon.line({{4, 27}, {11, 13}, {24, 26}}, ink::shade, 2);
    icon.handle({4, 27}, ink::paper);
    icon.handle({24, 26}, ink::paper);
    icon.handle({11, 13}, pointColor);
}

} // namespace

// A const at namespace scope is private to its file by default; the extern declarations in the
// included header are what let other files use these icons.
const iconDef i_select = {.paint = [](iconPainter& icon) {
    icon.polygon({{9, 3}, {9, 24}, {14, 20}, {18, 28}, {22, 26}, {18, 18}, {24, 18}}, ink::paper);
}};

const iconDef i_delete = {.paint = [](iconPainter& icon) {
    icon.line({{7, 7}, {24, 24}}, ink::red, 4.5);
    icon.line({{24, 7}, {7, 24}}, ink::red, 4.5);
}};

const iconDef i_load = {.paint = [](iconPainter& icon) {
    icon.polygon({{3, 7}, {11, 7}, {13, 10}, {24, 10}, {24, 25}, {3, 25}}, ink::accent);
    // The front of the folder overlaps the back and shares its lower edge, from (3, 25) to (24,
    // 25).
    icon.polygon({{8, 14}, {29, 14}, {24, 25}, {3, 25}}, ink::yellow);
}};

const iconDef i_save = {.paint = [](iconPainter& icon) {
    icon.polygon({{5, 5}, {23, 5}, {26, 8}, {26, 26}, {5, 26}}, ink::shade);
    icon.box({10, 5}, {21, 12}, ink::light);
    icon.box({17, 7}, {18, 10}, ink::outline);
    icon.box({9, 17}, {22, 26}, ink::paper);
    icon.line({{12, 20}, {19, 20}}, ink::faint);
    icon.line({{12, 23}, {19, 23}}, ink::faint);
}};

const iconDef i_zoom = {.paint = [](iconPainter& icon) {
    // The handle starts at (18, 18), about 8.5 from the centre (12, 12) and so inside the radius
    // of 9, which leaves no gap at the rim.
    icon.line({{18, 18}, {24, 24}}, ink::brown, 4);
    icon.circle({12, 12}, 9, ink::light);
    icon.line({{8, 12}, {16, 12}});
    icon.line({{12, 8}, {12, 16}});
}};

const iconDef i_add_pt = {.paint = [](iconPainter& icon) {
    paintPolylineWithPoint(icon, ink::accent);
    // The two strokes cross at (23, 8), the middle of both.
    icon.line({{19, 8}, {27, 8}}, ink::green, 3);
    icon.line({{23, 4}, {23, 12}}, ink::green, 3);
}};

const iconDef i_del_pt = {.paint = [](iconPainter& icon) {
    paintPolylineWithPoint(icon, ink::red);
    icon.line({{19, 8}, {27, 8}}, ink::red, 3);
}};

const iconDef i_shw_pt = {.paint = [](iconPainter& icon) {
    icon.line(iconPainter::arc({16, 24}, 12, 14, 0, 180), ink::shade, 2);
    icon.line({{4, 9}, {28, 9}}, ink::red);
    icon.handle({4, 9}, ink::yellow);
    icon.handle({16, 9});
    icon.handle({27, 9}, ink::yellow);
}};

const iconDef i_2dsmot = {.paint = [](iconPainter& icon) {
    icon.line({{3, 27}, {10, 3}, {21, 28}, {28, 4}}, ink::faint);
    // The inner points are pulled in from the corners of the faint line, from 3 to 10 and from 28
    // to 21, so the curve looks like its smoothed form.
    icon.curve({{3, 27}, {10, 10}, {21, 21}, {28, 4}}, ink::shade, 2.5);
}};

const iconDef i_gridst = {.paint = [](iconPainter& icon) {
    // Uprights at 4, 12, 20 and 28 and rows at 3, 11 and 19 make three by two cells of 8.
    for (const double offset : {0, 8, 16, 24}) {
        icon.line({{4 + offset, 3}, {4 + offset, 19}}, ink::shade);
    }
    for (const double offset : {0, 8, 16}) {
        icon.line({{4, 3 + offset}, {28, 3 + offset}}, ink::shade);
    }
    icon.arrow({{16, 26}, {4, 26}});
    icon.arrow({{16, 26}, {28, 26}});
}};

} // namespace vandrel
