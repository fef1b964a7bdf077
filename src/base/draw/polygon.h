#pragma once

#include "base/core/fixed.h"
#include "base/core/numbers.h"
#include "base/io/chunk.h"

#include <functional>

namespace vandrel {

/// A point on a pixel grid.
struct pointDef {
    int x = 0;
    int y = 0;

    bool operator==(const pointDef&) const = default;
};

/// Draws one line: to a window, a canvas or wherever the caller likes.
using lineFunc = std::function<void(int x1, int y1, int x2, int y2)>;

struct polygonDef {
    trackedVector<pointDef> points;

    [[nodiscard]] int nbPoints() const { return countOf(points); }
    bool operator==(const polygonDef&) const = default;
};

struct extentDef {
    pointDef min;
    pointDef max;
};

/// The points of `first`, then those of `second`; a shared joint stands once.
[[nodiscard]] polygonDef addPolygons(polygonDef first, const polygonDef& second);

/// Rounds toward minus infinity.
void polygonScale(polygonDef& polygon, fixed factor);
void polygonTranslate(polygonDef& polygon, int dx, int dy);
void swapPolygonPoints(polygonDef& polygon);

/// By the even-odd rule; the left and top borders count as inside.
[[nodiscard]] bool insidePolygon(const polygonDef& polygon, int x, int y);

/// The length of the open polyline.
[[nodiscard]] int polygonLen(const polygonDef& polygon);

/// All zero for a polygon without points.
[[nodiscard]] extentDef polygonExtent(const polygonDef& polygon);

struct crossingDef {
    int index = 0; ///< Of the point that ends the edge.
    pointDef point;
};

/// Where the open polyline first meets the vertical line at `x`.
[[nodiscard]] std::optional<crossingDef> firstXOnPolygon(const polygonDef& polygon, int x);

/// The closed outline, shifted by (dx, dy).
void drawPolygon(const polygonDef& polygon, int dx, int dy, const lineFunc& line);

constexpr chunkTag polygonTag = "intpoly ";

void writePolygonChunk(byteWriter& out, const polygonDef& polygon);
[[nodiscard]] std::optional<polygonDef> readPolygonChunk(byteReader& payload);

} // namespace vandrel
