/*
 * Paints the icons for work on vertices and edges. Most of them lay out a piece of mesh first,
 * then arrows, and put handles or dots on top, so that the marked points stay visible over the
 * line ends. Where several marks follow one rule, a loop computes their positions from a few
 * points.
 */
#include "modeler/icons/motifs.h"
#include "modeler/icons/tool_icons.h"

namespace vandrel {

namespace {

// Two corners of a face, with or without the edge between them.
void paintDiagonal(iconPainter& icon, rgbValue color) {
    // The handles come after the line because they sit on its ends. Both callers add their plus or
    // minus afterwards, and only the colour of the line differs between them.
    icon.box({3, 12}, {20, 28});
    icon.line({{3, 12}, {20, 28}}, color, 3);
    icon.handle({3, 12});
    icon.handle({20, 28});
}

} // namespace

const iconDef i_mv_pt = {.paint = [](iconPainter& icon) {
    paintMoveCross(icon, {15, 15}, 13);
    icon.box({12, 12}, {18, 18}, ink::accent);
}};

const iconDef i_grabpt = {.paint = [](iconPainter& icon) {
    icon.polygon({{1, 25}, {6, 24}, {10, 20}, {13, 14}, {17, 14}, {20, 20}, {24, 24}, {29, 25}});
    icon.arrow({{15, 13}, {15, 1}});
    icon.handle({15, 14});
    paintDot(icon, {9, 21}, ink::yellow);
    paintDot(icon, {21, 21}, ink::yellow);
}};

const iconDef i_mergev = {.paint = [](iconPainter& icon) {
    for (const iconPointDef from : iconPathDef{{3, 4}, {15, 3}, {27, 4}}) {
        // The arrows close in on the box without touching it: the sideways distance from x = 15
        // shrinks to 35 %. From (3, 4) the tip is at (10.8, 20), while the middle arrow ends at
        // (15, 18). The box starts at y = 22.
        icon.arrow({from, {15 + (from.x - 15) * 0.35, from.x == 15 ? 18.0 : 20.0}}, ink::outline, 1);
        icon.handle(from, ink::paper);
    }
    icon.box({12, 22}, {18, 28}, ink::accent);
}};

const iconDef i_nearvx = {.paint = [](iconPainter& icon) {
    icon.line({{2, 28}, {12, 15}, {18, 13}, {29, 2}}, ink::shade, 2);
    // A full turn drawn as a line gives a ring without a filling, so the edge and both vertices
    // inside it remain visible.
    icon.line(iconPainter::arc({15, 14}, 9.5, 9.5, 0, 360), ink::red, 1.5);
    icon.handle({12, 15});
    icon.handle({18, 13});
}};

const iconDef i_edgcut = {.paint = [](iconPainter& icon) {
    icon.line({{3, 27}, {27, 3}}, ink::shade, 2.5);
    icon.handle({3, 27}, ink::paper);
    icon.handle({27, 3}, ink::paper);
    for (const double x : {11, 19}) {
        // The edge holds the points with x + y = 30, and each cut crosses it at a right angle. For
        // x = 11 the cut runs from (6, 14) to (16, 24), with the handle halfway at (11, 19).
        icon.line({{x - 5, 25 - x}, {x + 5, 35 - x}}, ink::red);
        icon.handle({x, 30 - x});
    }
}};

const iconDef i_adedge = {.paint = [](iconPainter& icon) {
    paintDiagonal(icon, ink::yellow);
    paintPlus(icon);
}};

const iconDef i_rmedge = {.paint = [](iconPainter& icon) {
    paintDiagonal(icon, ink::red);
    paintMinus(icon);
}};

const iconDef i_vxf_mv = {.paint = [](iconPainter& icon) {
    paintFloor(icon, 16);
    icon.arrow({{16, 8}, {3, 8}});
    icon.arrow({{16, 8}, {29, 8}});
    icon.handle({16, 8});
}};

const iconDef i_vxn_mv = {.paint = [](iconPainter& icon) {
    paintFloor(icon, 19);
    icon.arrow({{15, 12}, {15, 0}});
    icon.arrow({{15, 12}, {15, 25}});
    icon.handle({15, 12});
}};

const iconDef i_normal = {.paint = [](iconPainter& icon) {
    icon.polygon({{2, 28}, {7, 20}, {15, 17}, {23, 20}, {26, 28}});
    icon.arrow({{7, 20}, {1, 9}}, ink::red, 1);
    icon.arrow({{15, 17}, {15, 2}}, ink::red, 1);
    icon.arrow({{23, 20}, {29, 9}}, ink::red, 1);
    for (const iconPointDef foot : iconPathDef{{7, 20}, {15, 17}, {23, 20}}) {
        paintDot(icon, foot);
    }
}};

const iconDef i_fc_bvl = {.paint = [](iconPainter& icon) {
    // The four polygons share their corners. The accent one fills the gap between top, front and
    // side, so a corner moved in one polygon must move in its neighbours too.
    icon.polygon({{2, 11}, {10, 3}, {21, 3}, {13, 11}}, ink::light);
    icon.polygon({{2, 11}, {13, 11}, {20, 18}, {20, 28}, {2, 28}});
    icon.polygon({{20, 18}, {28, 10}, {28, 20}, {20, 28}}, ink::shade);
    icon.polygon({{13, 11}, {21, 3}, {28, 10}, {20, 18}}, ink::accent);
}};

const iconDef i_pt_bvl = {.paint = [](iconPainter& icon) {
    icon.cube({2, 3}, 25);
    icon.polygon({{10, 11}, {24, 6}, {19, 20}}, ink::accent);
}};

const iconDef i_ptscal = {.paint = [](iconPainter& icon) {
    for (const iconPointDef corner : iconPathDef{{15, 3}, {3, 26}, {27, 22}}) {
        // Each arrow covers three quarters of the way from (15, 17) to its corner, which keeps the
        // head clear of the handle. For (3, 26) the tip is at (6, 23.75).
        icon.arrow({{15, 17}, {15 + (corner.x - 15) * 0.75, 17 + (corner.y - 17) * 0.75}}, ink::outline, 1);
        icon.handle(corner);
    }
}};

} // namespace vandrel
