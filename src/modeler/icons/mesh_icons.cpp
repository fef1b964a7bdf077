/*
 * Paints the icons for tools that mirror, turn, flatten, cut or reshape a mesh. The icons for
 * coordinate planes come in threes and end with the plane's name, written over the drawing at the
 * lower left. The others show a plain body with the part that changes in the accent colour.
 * Painting order decides what lies in front.
 */
#include "modeler/icons/motifs.h"
#include "modeler/icons/tool_icons.h"

namespace vandrel {

namespace {

// The nine tools that differ only in their coordinate plane carry its name.
void paintPlaneName(iconPainter& icon, std::string_view name) {
    icon.text(name, 1, 22);
}

// The mirror is painted between the two wedges, so the image would cover it where they overlap.
// The caller supplies the image's points; nothing here computes the reflection.
void paintWedges(iconPainter& icon, const iconPathDef& source, const iconPathDef& image,
                 const iconPathDef& mirror) {
    icon.polygon(source);
    icon.line(mirror, ink::red);
    icon.polygon(image, ink::accent);
}

} // namespace

const iconDef i_sym_xy = {.paint = [](iconPainter& icon) {
    // The mirror is the row y = 11, so y becomes 22 - y: 13 goes to 9 and 22 to 0.
    paintWedges(icon, {{14, 13}, {28, 13}, {28, 22}}, {{14, 9}, {28, 9}, {28, 0}}, {{4, 11}, {31, 11}});
    paintPlaneName(icon, "XY");
}};

const iconDef i_sym_yz = {.paint = [](iconPainter& icon) {
    // The mirror is the column x = 16, so x becomes 32 - x: 14 goes to 18 and 3 to 29.
    paintWedges(icon, {{14, 3}, {14, 18}, {3, 18}}, {{18, 3}, {18, 18}, {29, 18}}, {{16, 0}, {16, 22}});
    paintPlaneName(icon, "YZ");
}};

const iconDef i_sym_xz = {.paint = [](iconPainter& icon) {
    paintWedges(icon, {{7, 4}, {17, 14}, {4, 18}}, {{11, 1}, {21, 11}, {27, 1}}, {{6, 0}, {27, 21}});
    paintPlaneName(icon, "XZ");
}};

const iconDef i_rot_xy = {.paint = [](iconPainter& icon) {
    // The bar is the axis of the turn. The arrow is painted over it and is flattened along it,
    // with radii of 12 across and 5.5 up, so that it seems to circle the bar.
    icon.line({{17, 1}, {17, 21}}, ink::accent, 3);
    paintTurnArrow(icon, {17, 11}, 12, 5.5);
    paintPlaneName(icon, "XY");
}};

const iconDef i_rot_yz = {.paint = [](iconPainter& icon) {
    icon.line({{7, 12}, {30, 12}}, ink::accent, 3);
    paintTurnArrow(icon, {20, 12}, 5.5, 10);
    paintPlaneName(icon, "YZ");
}};

const iconDef i_rot_xz = {.paint = [](iconPainter& icon) {
    paintTurnArrow(icon, {19, 12}, 9, 9);
    // Here the axis points at the viewer, so it shrinks to a dot and the arrow becomes a full
    // round.
    icon.circle({19, 12}, 3, ink::accent);
    paintPlaneName(icon, "XZ");
}};

const iconDef i_xyplan = {.paint = [](iconPainter& icon) {
    // The three plane icons use the three directions of a drawn cube: lying flat for XY, a slanted
    // side for YZ, and a front square for XZ.
    paintFloor(icon, 7, ink::accent);
    paintPlaneName(icon, "XY");
}};

const iconDef i_yzplan = {.paint = [](iconPainter& icon) {
    icon.polygon({{17, 10}, {26, 1}, {26, 17}, {17, 26}}, ink::accent);
    paintPlaneName(icon, "YZ");
}};

const iconDef i_xzplan = {.paint = [](iconPainter& icon) {
    icon.box({9, 2}, {27, 19}, ink::accent);
    paintPlaneName(icon, "XZ");
}};

const iconDef i_simply = {.paint = [](iconPainter& icon) {
    paintFace(icon);
    // The dashed line halves the face at x = 14. The arrows end at 12 and 16, which leaves a gap
    // of 2 on either side.
    icon.dashed({{14, 5}, {14, 26}}, ink::paper);
    icon.arrow({{4, 15}, {12, 15}});
    icon.arrow({{24, 15}, {16, 15}});
}};

const iconDef i_trigul = {.paint = [](iconPainter& icon) {
    paintFace(icon);
    // The two accent triangles leave two triangles of the plain face showing between them, so the
    // face seems cut into four.
    icon.polygon({{3, 4}, {14, 4}, {3, 26}}, ink::accent);
    icon.polygon({{14, 4}, {25, 4}, {14, 26}}, ink::accent);
}};

const iconDef i_fc_rnd = {.paint = [](iconPainter& icon) {
    icon.polygon({{2, 7}, {12, 2}, {15, 12}, {5, 16}});
    icon.polygon({{19, 3}, {29, 7}, {26, 16}, {17, 13}}, ink::accent);
    icon.polygon({{3, 19}, {12, 18}, {11, 29}, {1, 27}}, ink::accent);
    icon.polygon({{18, 16}, {26, 21}, {21, 29}, {14, 24}});
}};

const iconDef i_stickf = {.paint = [](iconPainter& icon) {
    icon.cube({1, 11}, 15);
    // Marks the side of the large cube that faces the small one.
    icon.polygon({{11, 16}, {16, 11}, {16, 21}, {11, 26}}, ink::accent);
    icon.cube({19, 13}, 11, ink::accent);
    icon.arrow({{28, 6}, {13, 6}});
}};

const iconDef i_smooth = {.paint = [](iconPainter& icon) {
    // No fill, so that only the frame of the flat face remains around the sphere.
    paintFace(icon, ink::none);
    icon.sphere({14, 15}, 10);
    // The two unfilled ellipses share the sphere's centre and each touches its edge at radius 10,
    // so they read as its curved grid lines.
    icon.ellipse({14, 15}, 4.5, 10, ink::none);
    icon.ellipse({14, 15}, 10, 4, ink::none);
}};

const iconDef i_placut = {.paint = [](iconPainter& icon) {
    icon.cube({7, 13}, 16);
    // The plane must come after the lower cube and before the upper part, to look as if it passed
    // between them.
    paintFloor(icon, 10, ink::accent);
    icon.polygon({{7, 6}, {12, 1}, {23, 1}, {18, 6}}, ink::light);
    icon.polygon({{18, 6}, {23, 1}, {23, 12}, {18, 17}}, ink::shade);
    icon.box({7, 6}, {18, 17});
}};

const iconDef i_polcut = {.paint = [](iconPainter& icon) {
    icon.cube({2, 3}, 25);
    icon.polygon(regularPolygon({10.5, 20}, 6.5, 5), ink::accent);
}};

const iconDef i_miror = {.paint = [](iconPainter& icon) {
    // The wedges mirror each other about x = 15.5, the middle of the glass: 1 pairs with 30, and 9
    // with 22.
    icon.polygon({{1, 22}, {9, 8}, {9, 22}});
    icon.polygon({{12, 7}, {19, 1}, {19, 24}, {12, 30}}, ink::paper);
    icon.line({{14, 15}, {17, 9}}, ink::body);
    icon.line({{14, 21}, {17, 15}}, ink::body);
    icon.polygon({{30, 22}, {22, 8}, {22, 22}}, ink::accent);
}};

const iconDef i_thickn = {.paint = [](iconPainter& icon) {
    icon.box({12, 3}, {19, 28}, ink::accent);
    icon.arrow({{1, 15}, {10, 15}});
    icon.arrow({{30, 15}, {21, 15}});
}};

const iconDef i_deform = {.paint = [](iconPainter& icon) {
    icon.polygon({{3, 27}, {6, 16}, {3, 5}, {16, 7}, {28, 3}, {22, 15}, {23, 27}, {13, 25}}, ink::light);
    // Both lines pass through (14, 16) and end at corners of the outline. Moving one of these
    // points means changing the polygon and the line, and for the middle one the handle too.
    icon.line({{6, 16}, {14, 16}, {22, 15}});
    icon.line({{16, 7}, {14, 16}, {13, 25}});
    for (const iconPointDef knot : iconPathDef{{3, 27}, {3, 5}, {28, 3}, {23, 27}, {14, 16}}) {
        icon.handle(knot);
    }
}};

} // namespace vandrel
