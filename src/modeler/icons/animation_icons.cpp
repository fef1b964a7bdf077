/*
 * Paints the icons for bones, weights, poses and keyframes. Four local helpers draw the shapes
 * that recur here, and each icon is a paint function that captures nothing and works from fixed
 * coordinates, with x to the right and y downwards. Later shapes cover earlier ones, so the order
 * of the calls is part of each picture.
 */
#include "modeler/icons/motifs.h"
#include "modeler/icons/tool_icons.h"

namespace vandrel {

namespace {

// The bone is a kite whose widest point lies 28% of the way from root to tip. `across` is `along`
// turned by a quarter and shortened to 0.7, so the width grows with the length. From (4, 27) to
// (18, 13), `along` is (3.92, -3.92), and the side corners come to about (5.2, 20.3) and (10.7,
// 25.8).
void paintBone(iconPainter& icon, iconPointDef root, iconPointDef tip, rgbValue fill = ink::accent) {
    const iconPointDef along = {(tip.x - root.x) * 0.28, (tip.y - root.y) * 0.28};
    const iconPointDef across = {along.y * 0.7, -along.x * 0.7};
    icon.polygon({root,
                  {root.x + along.x + across.x, root.y + along.y + across.y},
                  tip,
                  {root.x + along.x - across.x, root.y + along.y - across.y}},
                 fill);
    paintDot(icon, root, ink::paper);
}

// Four sides with the first corner on top make a diamond: centre (13, 20) and radius 8 give (13,
// 12), (21, 20), (13, 28) and (5, 20).
void paintKey(iconPainter& icon, iconPointDef centre, double radius, rgbValue fill = ink::accent) {
    icon.polygon(regularPolygon(centre, radius, 4), fill);
}

void paintTimeLine(iconPainter& icon, double y) {
    icon.line({{1, y}, {30, y}}, ink::shade, 3);
}

// The ring takes the top 30% of `size` and the body the rest, so they touch. For top (14, 7) and
// size 15 the ring reaches from y = 7 to 11.5, and the body from there to 22.
void paintWeight(iconPainter& icon, iconPointDef top, double size) {
    icon.line(iconPainter::arc({top.x, top.y + size * 0.15}, size * 0.15, size * 0.15, 0, 360), ink::outline,
              1.5);
    icon.polygon({{top.x - size * 0.3, top.y + size * 0.3},
                  {top.x + size * 0.3, top.y + size * 0.3},
                  {top.x + size / 2, top.y + size},
                  {top.x - size / 2, top.y + size}},
                 ink::faint);
}

} // namespace

const iconDef i_anim = {.paint = [](iconPainter& icon) {
    icon.box({4, 1}, {25, 30}, ink::outline);
    for (const double y : {3, 8, 13, 18, 23, 27}) {
        icon.box({6, y}, {7, y + 1}, ink::paper, ink::none);
        icon.box({22, y}, {23, y + 1}, ink::paper, ink::none);
    }
    icon.box({10, 3}, {19, 14}, ink::light, ink::none);
    icon.box({10, 17}, {19, 28}, ink::light, ink::none);
    // The ball sits lower and further right in the second picture than in the first, which shows
    // movement.
    icon.circle({13, 7}, 2.5, ink::accent);
    icon.circle({16, 24}, 2.5, ink::accent);
}};

const iconDef i_boneed = {.paint = [](iconPainter& icon) {
    paintBone(icon, {4, 27}, {18, 13});
    paintMoveCross(icon, {23, 8}, 7);
}};

const iconDef i_bonead = {.paint = [](iconPainter& icon) {
    paintBone(icon, {3, 28}, {6, 11}, ink::body);
    // Starts at the tip of the first bone and is painted after it, so that its root dot lies on
    // top of the joint.
    paintBone(icon, {6, 11}, {25, 21});
    paintPlus(icon);
}};

const iconDef i_bonerm = {.paint = [](iconPainter& icon) {
    paintBone(icon, {4, 27}, {21, 10}, ink::red);
    paintMinus(icon);
}};

const iconDef i_articu = {.paint = [](iconPainter& icon) {
    paintBone(icon, {4, 29}, {8, 10}, ink::body);
    paintBone(icon, {8, 10}, {28, 4}, ink::body);
    // Painted after both bones, since its radius of 4 has to hide the root dot of 2 at the joint.
    icon.circle({8, 10}, 4, ink::accent);
    icon.arrow(iconPainter::arc({8, 10}, 16, 16, 0, -80), ink::red);
}};

const iconDef i_bonewt = {.paint = [](iconPainter& icon) {
    icon.dashed({{2, 2}, {26, 2}, {26, 26}, {2, 26}, {2, 2}});
    paintWeight(icon, {14, 7}, 15);
}};

const iconDef i_bonatt = {.paint = [](iconPainter& icon) {
    for (const iconPointDef vertex : iconPathDef{{4, 12}, {12, 4}, {19, 27}, {27, 19}}) {
        icon.line({vertex, {15, 16}}, ink::red);
        icon.handle(vertex);
    }
    // Comes last, to cover the point where the four red lines meet.
    paintBone(icon, {5, 26}, {26, 5}, ink::body);
}};

const iconDef i_weight = {.paint = [](iconPainter& icon) {
    paintWeight(icon, {14, 3}, 23);
    icon.handle({14, 18});
}};

const iconDef i_edtpos = {.paint = [](iconPainter& icon) {
    icon.line({{6, 28}, {12, 24}, {14, 18}, {20, 22}, {20, 29}}, ink::shade, 2.5);
    icon.line({{14, 18}, {16, 10}}, ink::shade, 3);
    icon.line({{6, 16}, {9, 10}, {16, 10}, {22, 13}, {27, 8}}, ink::shade, 2.5);
    icon.circle({17, 4.5}, 3.3, ink::accent);
}};

const iconDef i_keyfrm = {.paint = [](iconPainter& icon) {
    paintTimeLine(icon, 15);
    paintKey(icon, {5, 15}, 4.5, ink::yellow);
    paintKey(icon, {26, 15}, 4.5, ink::yellow);
    // The key in the middle is larger and keeps the default accent colour, to stand out from its
    // yellow neighbours.
    paintKey(icon, {15.5, 15}, 6.5);
}};

const iconDef i_keyadd = {.paint = [](iconPainter& icon) {
    // The line lies lower than in i_keyfrm: the key's top is then at y = 12, clear of the plus,
    // whose strokes are centred between y = 2 and 10.
    paintTimeLine(icon, 20);
    paintKey(icon, {13, 20}, 8);
    paintPlus(icon);
}};

const iconDef i_play = {.paint = [](iconPainter& icon) {
    icon.polygon({{7, 4}, {27, 15.5}, {7, 27}}, ink::green);
}};

} // namespace vandrel
