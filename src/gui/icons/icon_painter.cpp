/*
 * Paints icons from geometric shapes and keeps the finished pictures. Lines and polygons end in
 * cover, which tests sample points in each pixel and blends the colour by the share that hit; the
 * curves, arrows and solids are built from those two. Text alone sets its pixels directly. Later
 * shapes paint over earlier ones, so the order of calls within an icon matters. iconRaster runs an
 * icon's paint function once and hands out the stored picture until freeIcons drops it.
 */
#include "gui/icons/icon_painter.h"

#include "gui/core/application.h"

#include <cmath>
#include <map>
#include <numbers>

namespace vandrel {
namespace {

// Sixteen samples a pixel, so coverage comes in steps of 1/16.
constexpr int samplesPerSide = 4;
constexpr rgbValue ground = colorToRgb(colors::lightGrey);

// Keyed by the paint function alone: icons that share one also share the picture and size of the
// first one asked for. Map nodes stay in place, so pointers from iconRaster survive later
// insertions.
std::map<void (*)(iconPainter&), rasterDef> paintedIcons;

rgbValue mix(rgbValue from, rgbValue to, double share) {
    const auto channel = [&](auto of) { return toInt(std::lerp(of(from), of(to), share) + 0.5); };
    return packRgb(channel(redOf), channel(greenOf), channel(blueOf));
}

rgbValue lit(rgbValue color) {
    return mix(color, ink::paper, 0.55);
}

rgbValue shaded(rgbValue color) {
    return mix(color, ink::outline, 0.35);
}

iconPointDef between(iconPointDef from, iconPointDef to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

double distance(iconPointDef a, iconPointDef b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// The box test rejects most far points before the square root. After it, the point is projected
// onto the segment and clamped to its ends, which makes the ends of a stroke round.
bool nearSegment(iconPointDef point, iconPointDef a, iconPointDef b, double reach) {
    if (point.x < std::min(a.x, b.x) - reach || point.x > std::max(a.x, b.x) + reach ||
        point.y < std::min(a.y, b.y) - reach || point.y > std::max(a.y, b.y) + reach) {
        return false;
    }
    // Keeps the division below defined when both ends coincide.
    const double length = std::max(distance(a, b), 1e-6);
    const double along = ((point.x - a.x) * (b.x - a.x) + (point.y - a.y) * (b.y - a.y)) / (length * length);
    return distance(point, between(a, b, std::clamp(along, 0.0, 1.0))) <= reach;
}

// Counts the edges crossed to the right of the point; an odd number means inside. For a square
// from 0 to 4, the point (1, 2) has one crossing at x = 4, while (-1, 2) has two and is outside.
// The path must not be empty, and closes itself by starting from its last corner.
bool insidePath(iconPointDef point, const iconPathDef& corners) {
    bool inside = false;
    iconPointDef previous = corners.back();
    for (const iconPointDef corner : corners) {
        // True only if the edge has one end above the point's level and one at or below it in
        // value, so the division can't be by zero and a shared corner isn't counted twice.
        if ((corner.y <= point.y) != (previous.y <= point.y)) {
            inside ^= point.x < between(corner, previous, (point.y - corner.y) / (previous.y - corner.y)).x;
        }
        previous = corner;
    }
    return inside;
}

// Gives `from` at t = 0 and `to` at t = 1. The slope at `from` is (to - before) / 2, which the
// preceding piece also has at its end, so pieces meet without a kink.
double catmullRom(double before, double from, double to, double after, double t) {
    return from + t / 2 *
                      (to - before +
                       t * (2 * before - 5 * from + 4 * to - after + t * (3 * (from - to) + after - before)));
}

iconPathDef joined(iconPathDef first, const iconPathDef& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

iconPainter::iconPainter(int width, int height)
    : picture{.width = width,
              .height = height,
              .pixels = trackedVector<rgbValue>(width * height, transparentRgb)} {}

void iconPainter::cover(const iconPathDef& hull, double reach,
                        const std::function<bool(iconPointDef)>& inside, rgbValue color) {
    if (hull.empty() || color == ink::none) {
        return;
    }
    const auto [left, right] = std::ranges::minmax(hull, {}, &iconPointDef::x);
    const auto [top, bottom] = std::ranges::minmax(hull, {}, &iconPointDef::y);
    // Clipped to the picture, so shapes may reach beyond the icon.
    const pixelRectDef area = intersection({toInt(left.x - reach), toInt(top.y - reach),
                                            toInt(right.x + reach + 1), toInt(bottom.y + reach + 1)},
                                           {0, 0, picture.width - 1, picture.height - 1});
    // Samples lie at -0.375, -0.125, 0.125 and 0.375 from the pixel's centre.
    const auto offset = [](int sample) { return (sample + 0.5) / samplesPerSide - 0.5; };
    constexpr int sampleCount = samplesPerSide * samplesPerSide;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            double hits = 0;
            for (int sample = 0; sample < sampleCount; ++sample) {
                hits += inside({x + offset(sample % samplesPerSide), y + offset(sample / samplesPerSide)});
            }
            if (rgbValue& pixel = picture.at(x, y); hits > 0) {
                // An untouched pixel blends with the ground: 8 hits of 16 give half ground and
                // half colour. From then on it is opaque, and later shapes blend with what it
                // holds.
                pixel = mix(pixel == transparentRgb ? ground : pixel, color, hits / sampleCount);
            }
        }
    }
}

// At thickness 1 a level line on a whole y takes in all samples of its row, at most 0.375 away,
// and none of the next, at least 0.625 away. Fewer than two points draw nothing.
void iconPainter::line(const iconPathDef& points, rgbValue color, double thickness) {
    const double reach = thickness / 2;
    const auto onLine = [&](iconPointDef point) {
        return std::ranges::adjacent_find(points, [&](iconPointDef a, iconPointDef b) {
                   return nearSegment(point, a, b, reach);
               }) != points.end();
    };
    cover(points, reach, onLine, color);
}

void iconPainter::dashed(const iconPathDef& points, rgbValue color) {
    constexpr int period = 4;
    double dashStart = 0;
    for (int i = 1; i < countOf(points); ++i) {
        const double length = distance(points[i - 1], points[i]);
        const auto at = [&](double way) {
            return between(points[i - 1], points[i], std::min(way / length, 1.0));
        };
        // Dashes one pixel long start every 4 pixels, and the remainder carries over a corner. On
        // a segment of length 10 they start at 0, 4 and 8; dashStart ends at 12, so the next
        // segment has its first at 2. A segment of no length skips the loop, and with it the
        // division in `at`.
        for (; dashStart < length; dashStart += period) {
            line({at(dashStart), at(dashStart + 1)}, color);
        }
        dashStart -= length;
    }
}

void iconPainter::curve(const iconPathDef& points, rgbValue color, double thickness) {
    constexpr int steps = 6;
    const int last = countOf(points) - 1;
    // The end points stand in for their missing neighbours.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    iconPathDef smooth;
    // Three points give 13 samples, six to a piece plus the last point itself.
    for (int step = 0; step <= last * steps; ++step) {
        const int i = step / steps;
        const double t = static_cast<double>(step % steps) / steps;
        smooth.push_back({catmullRom(point(i - 1).x, point(i).x, point(i + 1).x, point(i + 2).x, t),
                          catmullRom(point(i - 1).y, point(i).y, point(i + 1).y, point(i + 2).y, t)});
    }
    line(smooth, color, thickness);
}

void iconPainter::arrow(const iconPathDef& points, rgbValue color, double thickness) {
    const double headLength = 2.5 + 1.5 * thickness;
    const iconPointDef tip = points.back();
    iconPathDef shaft = points;
    // Points within the head's length of the tip are dropped, or a bent shaft would show beside
    // the head. The first point stays.
    while (shaft.size() > 1 && distance(shaft.back(), tip) < headLength) {
        shaft.pop_back();
    }
    // From (0, 0) to (10, 0) at thickness 1.5 the head is 4.75 long, so the neck is at (5.25, 0)
    // and the barbs 2.85 to either side. When the whole path is shorter than the head, the share
    // passes 1 and the neck falls behind the first point.
    const iconPointDef neck =
        between(tip, shaft.back(), headLength / std::max(distance(shaft.back(), tip), 1e-6));
    const iconPointDef barb = {(tip.y - neck.y) * 0.6, (neck.x - tip.x) * 0.6};
    shaft.push_back(neck);
    line(shaft, color, thickness);
    polygon({tip, {neck.x + barb.x, neck.y + barb.y}, {neck.x - barb.x, neck.y - barb.y}}, color, color);
}

iconPathDef iconPainter::arc(iconPointDef centre, double rx, double ry, double from, double to) {
    constexpr double degreesPerStep = 15;
    // Steps of at most 15 degrees: a full turn has 24 and thus 25 points, 100 degrees has 7. At
    // least one step avoids a division by zero.
    const int steps = std::max(toInt(std::ceil(std::abs(to - from) / degreesPerStep)), 1);
    iconPathDef points;
    for (int step = 0; step <= steps; ++step) {
        const double angle = (from + (to - from) * step / steps) * std::numbers::pi / 180;
        points.push_back({centre.x + rx * std::cos(angle), centre.y - ry * std::sin(angle)});
    }
    return points;
}

void iconPainter::polygon(const iconPathDef& corners, rgbValue fill, rgbValue edge) {
    cover(
        corners, 0, [&](iconPointDef point) { return insidePath(point, corners); }, fill);
    // The first corner is repeated to close the edge, which is drawn over the fill. There must be
    // at least one corner.
    line(joined(corners, {corners.front()}), edge);
}

void iconPainter::box(iconPointDef topLeft, iconPointDef bottomRight, rgbValue fill, rgbValue edge) {
    // Without an edge the fill takes its place, so that the sides stay sharp.
    polygon({topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}}, fill,
            edge == ink::none ? fill : edge);
}

void iconPainter::ellipse(iconPointDef centre, double rx, double ry, rgbValue fill, rgbValue edge) {
    polygon(arc(centre, rx, ry, 0, 360), fill, edge);
}

void iconPainter::circle(iconPointDef centre, double radius, rgbValue fill, rgbValue edge) {
    ellipse(centre, radius, radius, fill, edge);
}

void iconPainter::handle(iconPointDef centre, rgbValue fill) {
    box({centre.x - 2, centre.y - 2}, {centre.x + 2, centre.y + 2}, fill);
}

void iconPainter::cube(iconPointDef topLeft, double size, rgbValue color) {
    // Rounded, so that a cube at a whole position and size keeps its inner edges on pixel centres.
    const double depth = std::round(size * 0.3);
    const auto [left, top] = topLeft;
    const double right = left + size;
    const double bottom = top + size;
    const iconPointDef nearCorner = {right - depth, top + depth};
    polygon({{left, top + depth}, {left + depth, top}, {right, top}, nearCorner}, lit(color));
    polygon({nearCorner, {right, top}, {right, bottom - depth}, {right - depth, bottom}}, shaded(color));
    box({left, top + depth}, {right - depth, bottom}, color);
}

void iconPainter::sphere(iconPointDef centre, double radius, rgbValue color) {
    const auto towardLight = [&](double share) {
        return iconPointDef{centre.x - share * radius, centre.y - share * radius};
    };
    // Smaller and lighter discs move up and left. The second reaches about 0.97 of the radius from
    // the centre and so stays within the first. The outline comes last, over them all.
    circle(centre, radius, shaded(color), ink::none);
    circle(towardLight(0.12), radius * 0.8, color, ink::none);
    circle(towardLight(0.35), radius * 0.28, lit(color), ink::none);
    circle(centre, radius, ink::none);
}

void iconPainter::cylinder(iconPointDef topLeft, iconPointDef bottomRight, rgbValue color) {
    const double rx = (bottomRight.x - topLeft.x) / 2;
    const double ry = rx * 0.4;
    const iconPointDef lid = {topLeft.x + rx, topLeft.y + ry};
    const iconPointDef base = {lid.x, bottomRight.y - ry};
    // The front of the wall: along the base from `from` to the right end, then back along the lid.
    // Starting at 180 takes the whole front, at 295 a strip on the right for the shadow.
    const auto wall = [&](double from) {
        return joined(arc(base, rx, ry, from, 360), arc(lid, rx, ry, 360, from));
    };
    polygon(wall(180), color, ink::none);
    polygon(wall(295), shaded(color), ink::none);
    polygon(wall(180), ink::none);
    ellipse(lid, rx, ry, lit(color));
}

void iconPainter::text(std::string_view characters, int x, int y, rgbValue color) {
    constexpr int capitalHeight = 9;
    const int top = y + capitalHeight - glyphAscent;
    // Unsigned, as a negative char would index before the glyph table.
    for (const unsigned char character : characters) {
        const glyphDef& glyph = zirov_app->font.glyphs[character];
        for (int row = 0; row < countOf(glyph); ++row) {
            for (int column = 0; column < glyphWidth; ++column) {
                // The lowest bit of a row is its leftmost column. Pixels outside the picture are
                // skipped.
                if ((glyph[row] >> column & 1) != 0 && picture.contains(x + column, top + row)) {
                    picture.at(x + column, top + row) = color;
                }
            }
        }
        x += glyphWidth;
    }
}

const rasterDef* iconRaster(const iconDef& icon) {
    const auto [entry, isNew] = paintedIcons.try_emplace(icon.paint);
    if (isNew) {
        iconPainter painter(icon.width, icon.height);
        icon.paint(painter);
        entry->second = painter.raster();
    }
    return &entry->second;
}

void freeIcons() {
    paintedIcons.clear();
}

} // namespace vandrel
