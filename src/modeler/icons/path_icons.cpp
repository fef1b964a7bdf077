/*
 * Paints the icons for drawing outlines and for working on edges. The two local helpers give
 * related tools the same look: one puts a handle on each corner of a closed shape, the other lays
 * a single edge on a face. Icons for shapes drawn on a face start from paintFace in a light
 * colour, so that the accent shape stands out.
 */
#include "modeler/icons/motifs.h"
#include "modeler/icons/tool_icons.h"

namespace vandrel {

namespace {

void paintOutline(iconPainter& icon, const iconPathDef& corners) {
    icon.polygon(corners, ink::light, ink::shade);
    for (const iconPointDef corner : corners) {
        icon.handle(corner);
    }
}

// The colour tells adding from removing. The face starts at y = 12 to leave the top right corner
// free for the plus or minus. The dots come last, to cover the ends of the line.
void paintLooseEdge(iconPainter& icon, rgbValue color) {
    icon.box({2, 12}, {24, 29}, ink::light);
    icon.line({{7, 24}, {19, 17}}, color, 2.5);
    paintDot(icon, {7, 24}, ink::paper);
    paintDot(icon, {19, 17}, ink::paper);
}

} // namespace

const iconDef i_adpoly = {.paint = [](iconPainter& icon) {
    const iconPathDef points = {{4, 27}, {8, 9}, {20, 20}, {27, 4}};
    // An open line, so the last point is not joined to the first.
    icon.line(points, ink::shade, 2);
    for (const iconPointDef point : points) {
        icon.handle(point);
    }
}};

const iconDef i_square = {.paint = [](iconPainter& icon) {
    paintOutline(icon, {{5, 5}, {24, 5}, {24, 24}, {5, 24}});
}};

const iconDef i_n_poly = {.paint = [](iconPainter& icon) {
    paintOutline(icon, {{9, 4}, {21, 4}, {27, 15}, {21, 26}, {9, 26}, {3, 15}});
}};

const iconDef i_add_pl = {.paint = [](iconPainter& icon) {
    paintFace(icon, ink::light);
    icon.polygon({{7, 22}, {9, 10}, {15, 15}, {21, 22}}, ink::accent);
    icon.line({{18, 12}, {28, 2}}, ink::outline, 5);
    // The thinner yellow line on top of the dark one of width 5 leaves a border of one pixel along
    // each side of the pen.
    icon.line({{18, 12}, {28, 2}}, ink::yellow, 3);
    // The pen's point touches (15, 15), a corner of the accent shape, as if it were drawing it.
    icon.polygon({{15, 15}, {16, 11}, {19, 14}}, ink::outline);
}};

const iconDef i_nw_edg = {.paint = [](iconPainter& icon) {
    paintLooseEdge(icon, ink::accent);
    paintPlus(icon);
}};

const iconDef i_dl_edg = {.paint = [](iconPainter& icon) {
    paintLooseEdge(icon, ink::red);
    paintMinus(icon);
}};

const iconDef i_rg_edg = {.paint = [](iconPainter& icon) {
    paintFace(icon, ink::light);
    // A pentagon of radius 8.5 reaches 8.5 up but only about 6.9 down. Its centre therefore lies
    // half a pixel below the middle of the face, at y = 15.
    icon.polygon(regularPolygon({14, 15.5}, 8.5, 5), ink::accent);
}};

const iconDef i_sq_edg = {.paint = [](iconPainter& icon) {
    paintFace(icon, ink::light);
    icon.box({7, 10}, {21, 20}, ink::accent);
}};

} // namespace vandrel
