/*
 * Paints the icons for whole objects: moving, scaling, joining and copying them, and the basic
 * solids and surfaces. Work on an object is shown with a cube and a sphere, combined with arrows
 * or frames. The solids are single painter calls where the painter has the shape, and otherwise
 * polygons that meet along shared edges.
 */
#include "modeler/icons/motifs.h"
#include "modeler/icons/tool_icons.h"

#include <cmath>

namespace vandrel {

namespace {

// Each copy is a square of 6 by 6 pixels centred on its place.
void paintCopies(iconPainter& icon, const iconPathDef& places) {
    for (const iconPointDef place : places) {
        icon.box({place.x - 3, place.y - 3}, {place.x + 3, place.y + 3}, ink::accent);
    }
}

} // namespace

const iconDef i_move = {.paint = [](iconPainter& icon) {
    paintMoveCross(icon, {15, 15}, 14);
    // Painted over the arrows, so that they seem to come out from behind the cube. It reaches from
    // 9 to 21 both ways and is therefore centred on the cross at (15, 15).
    icon.cube({9, 9}, 12, ink::accent);
}};

const iconDef i_rotobj = {.paint = [](iconPainter& icon) {
    paintTurnArrow(icon, {15, 15}, 12.5, 12.5);
    icon.cube({9, 9}, 12, ink::accent);
}};

const iconDef i_scale = {.paint = [](iconPainter& icon) {
    icon.cube({2, 3}, 25, ink::light);
    // Both cubes have their lower left corner at (2, 28), since 17 + 11 = 3 + 25. The small one
    // thus seems to grow into the large one, along the arrow.
    icon.cube({2, 17}, 11, ink::accent);
    icon.arrow({{13, 17}, {25, 5}}, ink::outline, 2);
}};

const iconDef i_merge = {.paint = [](iconPainter& icon) {
    // Two frames, one pixel apart, make a double border around the joined objects.
    icon.box({1, 4}, {29, 24}, ink::paper, ink::accent);
    icon.box({2, 5}, {28, 23}, ink::paper, ink::accent);
    icon.cube({5, 8}, 13);
    icon.sphere({20, 15}, 6);
}};

const iconDef i_umerge = {.paint = [](iconPainter& icon) {
    icon.cube({1, 5}, 11);
    icon.sphere({24.5, 10.5}, 5.5);
    icon.line({{17, 2}, {14, 8}, {17, 12}, {14, 18}}, ink::red, 1.5);
    icon.arrow({{13, 22}, {2, 22}});
    icon.arrow({{18, 22}, {29, 22}});
}};

const iconDef i_cirdup = {.paint = [](iconPainter& icon) {
    icon.circle({15, 15}, 11, ink::none);
    for (const iconPointDef place : regularPolygon({15, 15}, 11, 6)) {
        // The corners of a hexagon fall between pixels, for example at x = 24.53. Rounding moves
        // that one to 25, so that the squares keep sharp edges.
        paintCopies(icon, {{std::round(place.x), std::round(place.y)}});
    }
}};

const iconDef i_recdup = {.paint = [](iconPainter& icon) {
    icon.box({4, 8}, {26, 21}, ink::none);
    // The copies sit on the four corners of the frame and, at x = 15, on the middle of its long
    // sides.
    paintCopies(icon, {{4, 8}, {15, 8}, {26, 8}, {4, 21}, {15, 21}, {26, 21}});
}};

const iconDef i_circle = {.paint = [](iconPainter& icon) {
    // Drawn as a line rather than with circle or ellipse, which gives a thick stroke and no fill.
    icon.line(iconPainter::arc({15, 15}, 13, 9, 0, 360), ink::shade, 2);
    icon.handle({15, 15});
}};

const iconDef i_rect = {.paint = [](iconPainter& icon) {
    // Repeats (9, 7) at the end, because a line does not close itself.
    icon.line({{9, 7}, {29, 7}, {22, 23}, {2, 23}, {9, 7}}, ink::shade, 2);
    icon.handle({15, 15});
}};

const iconDef i_cube = {.paint = [](iconPainter& icon) { icon.cube({4, 5}, 22); }};

const iconDef i_cylind = {.paint = [](iconPainter& icon) { icon.cylinder({6, 3}, {24, 28}); }};

const iconDef i_sphere = {.paint = [](iconPainter& icon) { icon.sphere({15, 15}, 12); }};

const iconDef i_plane = {.paint = [](iconPainter& icon) { paintFloor(icon, 11); }};

const iconDef i_polygo = {.paint = [](iconPainter& icon) {
    icon.polygon({{3, 12}, {15, 3}, {28, 9}, {23, 25}, {8, 27}});
}};

const iconDef i_patch = {.paint = [](iconPainter& icon) {
    icon.polygon(
        {{2, 24}, {4, 15}, {10, 6}, {16, 3}, {23, 4}, {29, 9}, {24, 17}, {22, 27}, {16, 22}, {9, 21}});
    // The curves start and end on or near the outline, so that they look like the patch's inner
    // grid and the surface seems to bulge.
    icon.curve({{4, 15}, {11, 12}, {18, 13}, {24, 17}}, ink::paper);
    icon.curve({{19, 3.5}, {14, 12}, {12, 21}}, ink::paper);
    // The left and right handles are one pixel further in than the outline's corners, at x = 3 and
    // 28 instead of 2 and 29.
    for (const iconPointDef corner : iconPathDef{{3, 24}, {10, 6}, {28, 9}, {22, 27}}) {
        icon.handle(corner);
    }
}};

const iconDef i_skin = {.paint = [](iconPainter& icon) {
    icon.polygon({{2, 25}, {5, 15}, {12, 8}, {23, 3}, {26, 14}, {19, 17}, {16, 21}, {15, 27}});
    icon.curve({{7, 13}, {12, 15}, {17, 19}}, ink::paper);
    icon.curve({{15, 7}, {19, 11}, {21, 16}}, ink::paper);
    // Shares the edge points (23, 3) and (26, 14) with the skin, so the light end piece closes it
    // without a gap.
    icon.polygon({{23, 3}, {27, 4}, {29, 10}, {26, 14}, {23, 9}}, ink::light);
    icon.ellipse({8.5, 26}, 6.5, 3, ink::accent);
}};

const iconDef i_pyrami = {.paint = [](iconPainter& icon) {
    icon.polygon({{15, 2}, {2, 24}, {19, 28}});
    // Shares the edge from (15, 2) to (19, 28) with the front face; the darker fill makes it look
    // turned away.
    icon.polygon({{15, 2}, {19, 28}, {28, 20}}, ink::shade);
}};

const iconDef i_rotate = {.paint = [](iconPainter& icon) {
    icon.polygon({{15, 5}, {8, 5}, {12, 10}, {6, 16}, {5, 21}, {10, 27}, {15, 27}});
    // The left profile mirrored about x = 15, so that x becomes 30 - x: 8 goes to 22 and 5 to 25.
    // The axis is painted last, over the seam.
    icon.polygon({{15, 5}, {22, 5}, {18, 10}, {24, 16}, {25, 21}, {20, 27}, {15, 27}}, ink::accent);
    icon.line({{15, 1}, {15, 30}});
}};

const iconDef i_extrud = {.paint = [](iconPainter& icon) {
    icon.polygon({{2, 6}, {9, 10}, {9, 28}, {2, 24}}, ink::light);
    icon.polygon({{9, 10}, {20, 7}, {20, 25}, {9, 28}});
    // The cap's front corners (2, 6), (9, 10) and (20, 7) are also the tops of the two sides,
    // whose lower corners lie 18 pixels below them.
    icon.polygon({{2, 6}, {7, 2}, {16, 2}, {20, 7}, {9, 10}}, ink::accent);
    icon.arrow({{26, 23}, {26, 4}});
}};

} // namespace vandrel
