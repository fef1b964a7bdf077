/*
 * Paints the icons for work on single faces. Most start from a shared motif, a face seen from the
 * front or one lying flat, and then mark the result of the tool in the accent colour. What is
 * drawn over a motif relies on the motif's fixed corners in motifs.cpp.
 */
#include "modeler/icons/motifs.h"
#include "modeler/icons/tool_icons.h"

namespace vandrel {

const iconDef i_fc_mdp = {.paint = [](iconPainter& icon) {
    paintFace(icon);
    // The diagonals join the corners of paintFace's box, (3, 4) and (25, 26), and so cross at (14,
    // 15), where the handle goes.
    icon.line({{3, 4}, {25, 26}});
    icon.line({{3, 26}, {25, 4}});
    icon.handle({14, 15});
}};

const iconDef i_fc_sml = {.paint = [](iconPainter& icon) {
    paintFace(icon);
    icon.line({{3, 4}, {25, 26}});
    icon.line({{3, 26}, {25, 4}});
    // Centred on the same crossing point and painted over it, so that only the outer parts of the
    // diagonals remain.
    icon.box({9, 10}, {19, 20}, ink::accent);
}};

const iconDef i_fc_spl = {.paint = [](iconPainter& icon) {
    paintFace(icon);
    icon.box({13, 4}, {15, 26}, ink::accent);
}};

const iconDef i_fc_flp = {.paint = [](iconPainter& icon) {
    paintFloor(icon, 10, ink::accent);
    icon.arrow({{10, 20}, {10, 30}}, ink::outline, 2);
    icon.arrow({{20, 15}, {20, 1}}, ink::faint, 2);
}};

const iconDef i_fc_ext = {.paint = [](iconPainter& icon) {
    paintFloor(icon, 20);
    icon.cube({8, 12}, 15, ink::accent);
    icon.arrow({{16, 14}, {16, 1}}, ink::outline, 2);
}};

const iconDef i_fc_scl = {.paint = [](iconPainter& icon) {
    icon.box({9, 9}, {20, 20}, ink::accent);
    icon.arrow({{9, 9}, {2, 2}}, ink::outline, 1);
    icon.arrow({{20, 9}, {27, 2}}, ink::outline, 1);
    icon.arrow({{9, 20}, {2, 27}}, ink::outline, 1);
    icon.arrow({{20, 20}, {26, 26}}, ink::outline, 1);
}};

const iconDef i_fc_rot = {.paint = [](iconPainter& icon) {
    paintTurnArrow(icon, {15, 15}, 12.5, 12.5);
    // A square turned by about 22 degrees around (15, 15), the centre of the arrow.
    icon.polygon({{12, 8}, {22, 12}, {18, 22}, {8, 18}}, ink::accent);
}};

const iconDef i_tocovx = {.paint = [](iconPainter& icon) {
    // Together the two shapes form an L, which is concave at (14, 15). The cut from there to (3,
    // 27) leaves two convex pieces.
    icon.polygon({{3, 3}, {14, 3}, {14, 15}, {3, 27}});
    icon.polygon({{3, 27}, {14, 15}, {26, 15}, {26, 27}}, ink::accent);
}};

const iconDef i_fc_cut = {.paint = [](iconPainter& icon) {
    icon.cube({2, 13}, 17);
    // The dark top marks where the accent-coloured lid was lifted off.
    icon.polygon({{2, 18}, {7, 13}, {19, 13}, {14, 18}}, ink::outline);
    icon.polygon({{11, 8}, {17, 2}, {30, 2}, {24, 8}}, ink::accent);
    icon.arrow({{24, 21}, {24, 11}}, ink::outline, 1);
}};

const iconDef i_fc_vtx = {.paint = [](iconPainter& icon) {
    icon.polygon({{4, 26}, {14, 4}, {27, 21}});
    // The same three points as the triangle above; the two lists must stay equal.
    for (const iconPointDef corner : iconPathDef{{4, 26}, {14, 4}, {27, 21}}) {
        icon.handle(corner);
    }
}};

} // namespace vandrel
