#pragma once

// Icons are drawn, not stored. Coordinates are pixels, with whole numbers at pixel centres, so level and
// upright strokes on whole numbers come out sharp; all other edges are smoothed against the toolkit's grey.

#include "base/image/raster.h"

#include <functional>
#include <string_view>
#include <vector>

namespace vandrel {

/// The family's palette. Blue is geometry, orange is what a tool acts on, red and green take away and add.
namespace ink {
constexpr rgbValue outline = 0x20242C;
constexpr rgbValue faint = 0x7C828C;
constexpr rgbValue paper = 0xFFFFFF;
constexpr rgbValue light = 0xC4DCF8;
constexpr rgbValue body = 0x7CA8E0;
constexpr rgbValue shade = 0x3C68B0;
constexpr rgbValue accent = 0xF89820;
constexpr rgbValue yellow = 0xFCE048;
constexpr rgbValue red = 0xD42C2C;
constexpr rgbValue green = 0x2C9C44;
constexpr rgbValue brown = 0x8C5C30;
constexpr rgbValue violet = 0x9050C0;
constexpr rgbValue none = transparentRgb; ///< As a fill or an edge: left out.
} // namespace ink

struct iconPointDef {
    double x = 0;
    double y = 0;
};

using iconPathDef = std::vector<iconPointDef>;

/// Paints one icon, later shapes over earlier ones, on a transparent ground.
class iconPainter {
public:
    iconPainter(int width, int height);

    void line(const iconPathDef& points, rgbValue color = ink::outline, double thickness = 1);
    void dashed(const iconPathDef& points, rgbValue color = ink::outline);

    /// A smooth line through the points.
    void curve(const iconPathDef& points, rgbValue color = ink::outline, double thickness = 1);

    /// A line with a head at its last point.
    void arrow(const iconPathDef& points, rgbValue color = ink::outline, double thickness = 1.5);

    /// The points of an elliptic arc, for any call that takes a path. Degrees run anticlockwise from the
    /// right.
    [[nodiscard]] static iconPathDef arc(iconPointDef centre, double rx, double ry, double from, double to);

    void polygon(const iconPathDef& corners, rgbValue fill = ink::body, rgbValue edge = ink::outline);
    void box(iconPointDef topLeft, iconPointDef bottomRight, rgbValue fill = ink::body,
             rgbValue edge = ink::outline);
    void ellipse(iconPointDef centre, double rx, double ry, rgbValue fill = ink::body,
                 rgbValue edge = ink::outline);
    void circle(iconPointDef centre, double radius, rgbValue fill = ink::body, rgbValue edge = ink::outline);

    /// The small square that stands for a vertex or a control point.
    void handle(iconPointDef centre, rgbValue fill = ink::accent);

    /// Lit solids. The cube fills the square of `size` pixels from `topLeft`.
    void cube(iconPointDef topLeft, double size, rgbValue color = ink::body);
    void sphere(iconPointDef centre, double radius, rgbValue color = ink::body);
    void cylinder(iconPointDef topLeft, iconPointDef bottomRight, rgbValue color = ink::body);

    /// In the window font: 7 pixels a character, capitals 9 high, (x, y) their top left corner.
    void text(std::string_view characters, int x, int y, rgbValue color = ink::outline);

    [[nodiscard]] const rasterDef& raster() const { return picture; }

private:
    /// Paints where `inside` holds, which is nowhere farther than `reach` from the bounds of `hull`.
    void cover(const iconPathDef& hull, double reach, const std::function<bool(iconPointDef)>& inside,
               rgbValue color);

    rasterDef picture;
};

struct iconDef {
    int width = 32;
    int height = 32;
    void (*paint)(iconPainter&) = nullptr;
};

/// The icon's picture, painted on first use and kept until the program thread ends. Never null.
[[nodiscard]] const rasterDef* iconRaster(const iconDef& icon);

void freeIcons();

} // namespace vandrel
