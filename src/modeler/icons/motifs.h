#pragma once

// The shapes that recur in the tool icons, so that one thing always looks the same.

#include "gui/icons/icon_painter.h"

namespace vandrel {

/// "Add" and "remove", in the top right corner.
void paintPlus(iconPainter& icon);
void paintMinus(iconPainter& icon);

/// "Move": arrows in four directions.
void paintMoveCross(iconPainter& icon, iconPointDef centre, double reach);

/// "Turn": an arrow most of the way round an ellipse.
void paintTurnArrow(iconPainter& icon, iconPointDef centre, double rx, double ry);

/// A round mark, for where a handle would be too large.
void paintDot(iconPainter& icon, iconPointDef centre, rgbValue fill = ink::accent);

/// A face or plane that lies flat, 10 pixels deep from the row `top`.
void paintFloor(iconPainter& icon, double top, rgbValue fill = ink::body);

/// A face seen from the front, filling the icon.
void paintFace(iconPainter& icon, rgbValue fill = ink::body);

[[nodiscard]] iconPathDef regularPolygon(iconPointDef centre, double radius, int sides);

} // namespace vandrel
