/*
 * Supplies the shapes shared by the icon files. Except for regularPolygon, which only computes
 * points, they draw at once on the painter they are given, so a caller places them in front of or
 * behind its own shapes by the order of its calls. Several have fixed positions that other icons
 * rely on.
 */
#include "modeler/icons/motifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vandrel {

void paintPlus(iconPainter& icon) {
    icon.line({{21, 6}, {29, 6}}, ink::green, 3);
    icon.line({{25, 2}, {25, 10}}, ink::green, 3);
}

void paintMinus(iconPainter& icon) {
    icon.line({{21, 6}, {29, 6}}, ink::red, 3);
}

void paintMoveCross(iconPainter& icon, iconPointDef centre, double reach) {
    // Small crosses get smaller heads: a reach of 7 gives 2.33, while 14 would give 4.67 and is
    // held at 4.
    const double head = std::min(reach / 3, 4.0);
    for (const iconPointDef way : iconPathDef{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
        // Turns a point given along and across the arrow into icon coordinates. Since each way is
        // a unit step along one axis, this is a plain quarter turn: for {0, 1}, at(7, 2) is 2 to
        // the left and 7 down from the centre.
        const auto at = [&](double along, double across) {
            return iconPointDef{centre.x + way.x * along - way.y * across,
                                centre.y + way.y * along + way.x * across};
        };
        icon.line({centre, at(reach, 0)});
        icon.polygon({at(reach + 0.5, 0), at(reach - head, head), at(reach - head, -head)}, ink::outline,
                     ink::none);
    }
}

void paintTurnArrow(iconPainter& icon, iconPointDef centre, double rx, double ry) {
    // Sweeps 305 of the 360 degrees; the gap of 55 keeps the head apart from the tail.
    icon.arrow(iconPainter::arc(centre, rx, ry, 120, 425));
}

void paintDot(iconPainter& icon, iconPointDef centre, rgbValue fill) {
    icon.circle(centre, 2, fill);
}

void paintFloor(iconPainter& icon, double top, rgbValue fill) {
    icon.polygon({{10, top}, {30, top}, {21, top + 10}, {1, top + 10}}, fill);
}

void paintFace(iconPainter& icon, rgbValue fill) {
    icon.box({3, 4}, {25, 26}, fill);
}

// The first corner lies straight above the centre and the rest follow clockwise. The first is not
// repeated at the end, so drawing it as a line would leave it open. With `sides` at 0 or less the
// path is empty.
iconPathDef regularPolygon(iconPointDef centre, double radius, int sides) {
    iconPathDef corners;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        corners.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    }
    return corners;
}

} // namespace vandrel
