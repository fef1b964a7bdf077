/*
 * Paints the icons for cameras, lights, plans and blobs from simple vector shapes. Each icon is a
 * constant whose paint function captures nothing, so its coordinates are fixed points on the icon.
 * Shapes used more than once come from the local helpers or from the shared motifs. Later shapes
 * cover earlier ones, so the order of calls is part of each drawing.
 */
#include "modeler/icons/motifs.h"
#include "modeler/icons/tool_icons.h"

namespace vandrel {

namespace {

// 20 x 16 pixels, looking to the right.
void paintCamera(iconPainter& icon, iconPointDef topLeft, double scale = 1) {
    // Moves a point of the camera's own grid into the icon. With corner {1, 2} and scale 1.5, the
    // point (19, 15) lands on (29.5, 24.5). Radii do not pass through here and need their own
    // factor.
    const auto at = [&](double x, double y) {
        return iconPointDef{topLeft.x + x * scale, topLeft.y + y * scale};
    };
    icon.circle(at(3, 3), 3 * scale, ink::light);
    icon.circle(at(10, 3), 3 * scale, ink::light);
    icon.polygon({at(13, 11), at(19, 7), at(19, 15)}, ink::light);
    icon.box(at(0, 6), at(14, 16), ink::shade);
}

void paintBulb(iconPainter& icon, iconPointDef centre) {
    icon.box({centre.x - 3, centre.y + 5}, {centre.x + 3, centre.y + 12}, ink::faint);
    icon.circle(centre, 7, ink::yellow);
    icon.circle({centre.x - 2.5, centre.y - 2.5}, 1.5, ink::paper, ink::none);
}

} // namespace

const iconDef i_camera = {.paint = [](iconPainter& icon) { paintCamera(icon, {1, 2}, 1.5); }};

const iconDef i_mv_cam = {.paint = [](iconPainter& icon) {
    paintCamera(icon, {1, 13});
    paintMoveCross(icon, {23, 8}, 7);
}};

const iconDef i_cam_to = {.paint = [](iconPainter& icon) {
    paintCamera(icon, {1, 13});
    icon.circle({23, 8}, 6.5, ink::paper, ink::red);
    icon.circle({23, 8}, 3, ink::red, ink::none);
}};

const iconDef i_light = {.paint = [](iconPainter& icon) {
    // Start and end angle are equal, so the front of each arc is the point at that angle. A ray
    // runs from radius 10 to 14, which leaves 3 pixels free around the bulb of radius 7.
    for (const double angle : {0, 45, 90, 135, 180}) {
        icon.line({iconPainter::arc({15, 16}, 10, 10, angle, angle).front(),
                   iconPainter::arc({15, 16}, 14, 14, angle, angle).front()},
                  ink::accent, 2);
    }
    paintBulb(icon, {15, 16});
}};

const iconDef i_mv_lt = {.paint = [](iconPainter& icon) {
    paintBulb(icon, {9, 17});
    paintMoveCross(icon, {23, 8}, 7);
}};

const iconDef i_del_lt = {.paint = [](iconPainter& icon) {
    paintBulb(icon, {11, 16});
    paintMinus(icon);
}};

const iconDef i_archit = {.paint = [](iconPainter& icon) {
    paintFace(icon, ink::paper);
    icon.line({{12, 26}, {3, 26}, {3, 4}, {25, 4}, {25, 26}, {19, 26}}, ink::shade, 3);
    icon.line({{3, 15}, {14, 15}, {14, 11}}, ink::shade, 3);
    icon.line({{21, 15}, {25, 15}}, ink::shade, 3);
}};

const iconDef i_blob = {.paint = [](iconPainter& icon) {
    // The wide outline goes first and the narrower violet line last. That hides the circles'
    // outlines where the neck enters them and leaves a rim of 1 pixel on each side.
    icon.line({{10, 20}, {22, 9}}, ink::outline, 9);
    icon.circle({10, 20}, 8.5, ink::violet);
    icon.circle({23, 8}, 6, ink::violet);
    icon.line({{10, 20}, {22, 9}}, ink::violet, 7);
    icon.circle({7, 17}, 2, ink::light, ink::none);
    icon.circle({22, 6}, 1.5, ink::light, ink::none);
}};

const iconDef i_blb_ad = {.paint = [](iconPainter& icon) {
    icon.sphere({12, 19}, 9, ink::violet);
    paintPlus(icon);
}};

const iconDef i_blb_mv = {.paint = [](iconPainter& icon) {
    paintMoveCross(icon, {15, 15}, 14);
    icon.sphere({15, 15}, 6.5, ink::violet);
}};

const iconDef i_adspli = {.paint = [](iconPainter& icon) {
    // The radius grows with y, from 3.7 at y = 6 to about 5 at y = 25.
    for (const iconPointDef centre : iconPathDef{{27, 7}, {21, 6}, {16, 10}, {15, 16}, {13, 22}, {6, 25}}) {
        icon.sphere(centre, 3.3 + centre.y / 15, ink::violet);
    }
}};

} // namespace vandrel
