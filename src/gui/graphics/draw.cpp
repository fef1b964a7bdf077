/*
 * Draws text, lines, rectangles and ellipses into the current window's surface. Each drawing call
 * makes one `drawingScope`, which locks the surface, marks the window for flushing and works out
 * the clip; the rasterizer then picks the pixels, and a painter or inverter changes them. The lock
 * is a plain std::mutex, so a function that holds a scope must not call another that makes one.
 * Colour and clip belong to the window and last between calls.
 */
#include "gui/graphics/draw.h"

#include "gui/graphics/drawing_scope.h"
#include "gui/graphics/rasterizer.h"
#include "platform/utf8.h"

#include <numbers>

namespace vandrel {
namespace {

// The three colour bytes. XOR with this turns 0x102030 into 0xEFDFCF and leaves the top byte
// alone.
constexpr rgbValue allChannels = 0xFFFFFF;
constexpr glyphDef missingGlyph = {0, 0, 0, 0x3E, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x3E};

// The two ways to touch a pixel. The rasterizer has clipped already, so they index the surface unchecked.
auto painter(const drawingScope& scope) {
    // Copies the pixel pointer, width and colour, so the result may be used only while the scope
    // holds the lock.
    return [pixels = scope.surface.pixels.data(), width = scope.surface.width,
            color = scope.window.color](std::int64_t x, std::int64_t y) { pixels[y * width + x] = color; };
}

auto inverter(const drawingScope& scope) {
    return [pixels = scope.surface.pixels.data(), width = scope.surface.width](
               std::int64_t x, std::int64_t y) { pixels[y * width + x] ^= allChannels; };
}

// Bit 0 of a row is its leftmost pixel, and a row ends after its highest set bit: binary 110
// paints columns 1 and 2. The clip is tested here for each pixel, as no rasterizer function does
// it.
void putGlyph(const drawingScope& scope, const glyphDef& glyph, std::int64_t left, std::int64_t top) {
    const auto paint = painter(scope);
    for (int row = 0; row < countOf(glyph); ++row) {
        for (int column = 0; glyph[row] >> column != 0; ++column) {
            if ((glyph[row] >> column & 1) != 0 && scope.clip.contains(left + column, top + row)) {
                paint(left + column, top + row);
            }
        }
    }
}

// The radii arrive as 64-bit values, so even the lowest int has an absolute value that fits.
pixelEllipseDef ellipseOf(int cx, int cy, std::int64_t rx, std::int64_t ry) {
    return {cx, cy, std::abs(rx), std::abs(ry)};
}

// Measures how far the pixel's angle lies past the smaller bound, wrapped into one turn. From 300
// to 380 the sweep is 80: a pixel at 0 degrees is 60 past and held, one at 90 is 150 past and not.
// Swapping the bounds changes nothing.
bool arcHolds(const pixelEllipseDef& ellipse, double from, double to, std::int64_t x, std::int64_t y) {
    constexpr double fullTurn = 360;
    const double sweep = std::abs(to - from);
    if (sweep >= fullTurn) {
        return true;
    }
    // Rows grow downwards, hence `cy - y` for anticlockwise angles. The minimum of 1 avoids
    // dividing by a zero radius.
    const double sine = (ellipse.cy - y) / std::max<double>(ellipse.ry, 1);
    const double cosine = (x - ellipse.cx) / std::max<double>(ellipse.rx, 1);
    const double past = std::atan2(sine, cosine) * 180 / std::numbers::pi - std::min(from, to);
    return past - fullTurn * std::floor(past / fullTurn) <= sweep;
}

// Walks the whole outline and drops what is outside the angles, so an arc covers exactly the
// pixels that the full ellipse has there.
template <class Plot>
void forArcPixels(const pixelEllipseDef& ellipse, float from, float to, pixelRectDef clip, Plot plot) {
    forEllipsePixels(ellipse, ellipseStyle::outline, clip, [&](std::int64_t x, std::int64_t y) {
        if (arcHolds(ellipse, from, to, x, y)) {
            plot(x, y);
        }
    });
}

} // namespace

void setColor(colorIndex color) {
    zirov_app->currentWindow().color = colorToRgb(color) & allChannels;
}

void putString(std::string_view text, int x, int y) {
    const drawingScope scope;
    const auto& glyphs = zirov_app->font.glyphs;
    // Widened before the subtraction, so that a `y` near the lowest int cannot overflow.
    const std::int64_t top = std::int64_t{y} - glyphDescent + 1 - glyphAscent;
    // Stops at the first character that begins beyond the clip's right edge, since all later ones
    // lie further right.
    for (std::int64_t left = x; !text.empty() && left <= scope.clip.right;) {
        const auto [code, length] = firstChar(text);
        putGlyph(scope, code < glyphs.size() ? glyphs[code] : missingGlyph, left, top);
        text.remove_prefix(length);
        left += charWidth;
    }
}

void putChar(char character, int x, int y) {
    putString({&character, 1}, x, y);
}

void putPixel(int x, int y) {
    putRectangle(x, y, x, y);
}

void putLine(int x1, int y1, int x2, int y2) {
    const drawingScope scope;
    forLinePixels(x1, y1, x2, y2, scope.clip, painter(scope));
}

void xorLine(int x1, int y1, int x2, int y2) {
    const drawingScope scope;
    forLinePixels(x1, y1, x2, y2, scope.clip, inverter(scope));
}

void putRectangle(int x1, int y1, int x2, int y2) {
    const drawingScope scope;
    const pixelRectDef area = intersection({x1, y1, x2, y2}, scope.clip);
    // The test on left and right keeps an empty intersection from reaching `at` or giving fill_n a
    // wrong count.
    for (int y = area.top; y <= area.bottom && area.left <= area.right; ++y) {
        std::fill_n(&scope.surface.at(area.left, y), area.right - area.left + 1, scope.window.color);
    }
}

void putEllipse(int cx, int cy, int rx, int ry) {
    const drawingScope scope;
    forEllipsePixels(ellipseOf(cx, cy, rx, ry), ellipseStyle::outline, scope.clip, painter(scope));
}

void putDisc(int cx, int cy, int rx, int ry) {
    const drawingScope scope;
    forEllipsePixels(ellipseOf(cx, cy, rx, ry), ellipseStyle::filled, scope.clip, painter(scope));
}

void putArcEllipse(int cx, int cy, int rx, int ry, float from, float to) {
    const drawingScope scope;
    forArcPixels(ellipseOf(cx, cy, rx, ry), from, to, scope.clip, painter(scope));
}

void xorArcEllipse(int cx, int cy, int rx, int ry, float from, float to) {
    const drawingScope scope;
    forArcPixels(ellipseOf(cx, cy, rx, ry), from, to, scope.clip, inverter(scope));
}

void setClipRectangle(int x1, int y1, int x2, int y2) {
    // Because four zeros mean no clip, this call cannot clip to the single pixel (0, 0).
    const bool removes = x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0;
    zirov_app->currentWindow().clip = removes ? pixelRectDef{} : pixelRectDef{x1, y1, x2, y2};
}

clipScope::clipScope(int x1, int y1, int x2, int y2)
    : window(zirov_app->currentWindow().id), previous(zirov_app->currentWindow().clip) {
    // Intersecting with the previous clip means that nested scopes can only narrow it further.
    zirov_app->currentWindow().clip = intersection(previous, {x1, y1, x2, y2});
}

clipScope::~clipScope() {
    // Finds the window by id, as another may be current by now, or this one may be closed; then
    // there is nothing to restore.
    const auto clipped = std::ranges::find(zirov_app->windows, window, &zirovWindow::id);
    if (clipped != zirov_app->windows.end()) {
        clipped->clip = previous;
    }
}

int getMaxX() {
    return zirov_app->currentWindow().surface->drawn.width - 1;
}

int getMaxY() {
    return zirov_app->currentWindow().surface->drawn.height - 1;
}

} // namespace vandrel
