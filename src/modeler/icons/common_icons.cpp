/*
 * Paints the icons for general work such as selecting, editing, copying and confirming. They are
 * built straight from the painter's shapes, without the shared motifs. Points are listed by hand,
 * so where two shapes must meet, their coordinates have to be changed together.
 */
#include "modeler/icons/motifs.h"
#include "modeler/icons/tool_icons.h"

namespace vandrel {

const iconDef i_vertex = {.paint = [](iconPainter& icon) {
    icon.cube({4, 5}, 22, ink::light);
    // These are the seven corners of the cube that can be seen. The eighth, at (11, 20), lies
    // behind the front face and gets no handle. A change to the cube's place or size needs new
    // points here.
    for (const iconPointDef corner :
         iconPathDef{{4, 12}, {11, 5}, {26, 5}, {19, 12}, {26, 20}, {19, 27}, {4, 27}}) {
        icon.handle(corner);
    }
}};

const iconDef i_face = {.paint = [](iconPainter& icon) {
    icon.cube({4, 5}, 22);
    // Covers the front face of the cube exactly, from (4, 12) to (19, 27).
    icon.box({4, 12}, {19, 27}, ink::accent);
}};

const iconDef i_object = {.paint = [](iconPainter& icon) { icon.cube({4, 5}, 22, ink::accent); }};

const iconDef i_toolbo = {.paint = [](iconPainter& icon) {
    icon.line({{11, 10}, {11, 5}, {20, 5}, {20, 10}}, ink::outline, 2);
    icon.box({3, 10}, {28, 24}, ink::red);
    icon.line({{3, 15}, {28, 15}});
    // Straddles the seam at y = 15 and is painted after it, so that it looks like a latch.
    icon.box({13, 13}, {18, 18}, ink::yellow);
}};

const iconDef i_ok = {.paint = [](iconPainter& icon) {
    icon.line({{5, 17}, {12, 25}, {26, 6}}, ink::green, 4.5);
}};

const iconDef i_cancel = {.paint = [](iconPainter& icon) {
    icon.line(iconPainter::arc({15, 15}, 11, 11, 0, 360), ink::red, 3.5);
    // The ends lie about 9.9 from the centre, inside the ring's stroke, which reaches from 9.25 to
    // 12.75. The bar therefore joins the ring without sticking out.
    icon.line({{8, 22}, {22, 8}}, ink::red, 3.5);
}};

const iconDef i_view = {.paint = [](iconPainter& icon) {
    // The outline is symmetric about x = 15.5 and y = 16, the point on which both circles are
    // centred.
    icon.polygon({{1, 16},
                  {6, 11},
                  {11, 8.5},
                  {15.5, 8},
                  {20, 8.5},
                  {25, 11},
                  {30, 16},
                  {25, 21},
                  {20, 23.5},
                  {15.5, 24},
                  {11, 23.5},
                  {6, 21}},
                 ink::paper);
    icon.circle({15.5, 16}, 6, ink::body);
    icon.circle({15.5, 16}, 2.5, ink::outline);
}};

const iconDef i_edit = {.paint = [](iconPainter& icon) {
    icon.polygon({{6, 20}, {21, 5}, {27, 11}, {12, 26}}, ink::yellow);
    icon.polygon({{20, 6}, {24, 2}, {30, 8}, {26, 12}}, ink::red);
    icon.polygon({{6, 20}, {12, 26}, {3, 29}}, ink::paper);
    // The two upper corners lie on the long edges of the paper-coloured cone, so the dark point
    // continues its shape.
    icon.polygon({{4, 26}, {6, 28}, {3, 29}}, ink::outline);
    icon.line({{9, 23}, {23, 9}}, ink::brown);
}};

const iconDef i_color = {.paint = [](iconPainter& icon) {
    icon.ellipse({15, 15}, 13.5, 11.5, ink::paper);
    icon.circle({7.5, 15}, 3.3, ink::red, ink::none);
    icon.circle({13, 8.5}, 3.3, ink::accent, ink::none);
    icon.circle({21, 10.5}, 3.3, ink::green, ink::none);
    icon.circle({22, 18}, 3.3, ink::shade, ink::none);
    // Smaller than the colour spots, and the only one of the five circles with an outline.
    icon.circle({13, 21}, 2.3, ink::faint);
}};

const iconDef i_dup = {.paint = [](iconPainter& icon) {
    icon.cube({2, 13}, 16);
    icon.cube({13, 3}, 16, ink::accent);
}};

const iconDef i_selrec = {.paint = [](iconPainter& icon) {
    // The first point is repeated at the end to close the frame.
    icon.dashed({{2, 3}, {26, 3}, {26, 23}, {2, 23}, {2, 3}});
    icon.polygon({{13, 11}, {13, 26}, {16, 23}, {19, 29}, {22, 28}, {19, 22}, {23, 22}}, ink::paper);
}};

const iconDef i_cut = {.paint = [](iconPainter& icon) {
    // Each blade runs to the ring on the opposite side, so the two cross like scissors.
    icon.line({{9, 3}, {19, 21}}, ink::faint, 2.5);
    icon.line({{21, 3}, {11, 21}}, ink::outline, 2.5);
    icon.line(iconPainter::arc({9, 24}, 4, 4, 0, 360), ink::red, 2);
    icon.line(iconPainter::arc({21, 24}, 4, 4, 0, 360), ink::red, 2);
}};

const iconDef i_past = {.paint = [](iconPainter& icon) {
    icon.box({4, 5}, {21, 26}, ink::brown);
    icon.box({9, 3}, {16, 7}, ink::yellow);
    // Overlaps the board and must follow it. The text lines below keep 3 pixels away from its left
    // and right edges.
    icon.box({12, 12}, {26, 29}, ink::paper);
    for (const double y : {17, 21, 25}) {
        icon.line({{15, y}, {23, y}}, ink::shade);
    }
}};

} // namespace vandrel
