/*
 * Paints the eight arrows and the dot from one outline and one circle. The direction is a template
 * argument because an iconDef holds a plain function pointer, which iconRaster also uses as its
 * cache key, so each direction needs a function of its own.
 */
#include "gui/icons/arrows.h"

#include <cmath>
#include <numbers>

namespace vandrel {
namespace {

constexpr int side = 14;
constexpr double middle = (side - 1) / 2.0;

// The direction is in degrees, anticlockwise from the right.
template <int direction>
void paintArrow(iconPainter& painter) {
    const double cosine = std::cos(direction * std::numbers::pi / 180);
    const double sine = std::sin(direction * std::numbers::pi / 180);
    iconPathDef outline = {{6, 0}, {0, 5.5}, {0, 2}, {-5, 2}, {-5, -2}, {0, -2}, {0, -5.5}};
    for (iconPointDef& point : outline) {
        // Screen y grows downward, hence the subtracted sine. At 90 degrees the tip {6, 0} lands
        // at {6.5, 0.5}, the middle of the top edge.
        point = {middle + point.x * cosine + point.y * sine, middle - point.x * sine + point.y * cosine};
    }
    painter.polygon(outline, ink::outline, ink::none);
}

void paintDot(iconPainter& painter) {
    painter.circle({middle, middle}, 3, ink::outline, ink::none);
}

} // namespace

const iconDef ri_arrow = {side, side, paintArrow<0>};
const iconDef ur_arrow = {side, side, paintArrow<45>};
const iconDef up_arrow = {side, side, paintArrow<90>};
const iconDef ul_arrow = {side, side, paintArrow<135>};
const iconDef le_arrow = {side, side, paintArrow<180>};
const iconDef dl_arrow = {side, side, paintArrow<225>};
const iconDef do_arrow = {side, side, paintArrow<270>};
const iconDef dr_arrow = {side, side, paintArrow<315>};
const iconDef no_arrow = {side, side, paintDot};

} // namespace vandrel
