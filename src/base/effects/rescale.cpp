/*
 * Resizes pictures, either by filtered resampling in two passes or by repeating pixels. For
 * resampling, each target column and row first gets a list of source positions with weights. Each
 * target row then blends source rows that have already been brought to the new width. Those
 * widened rows are made on demand and dropped once the target has moved past them, so the whole
 * intermediate picture need not be held at once.
 */
#include "base/effects/rescale.h"

#include "base/core/numbers.h"

#include <cmath>
#include <map>
#include <numbers>

namespace vandrel {
namespace {

// Both pieces give 1/18 at distance 1, so the curve has no break there. The centre weighs 8/9
// instead of 1, which is why a picture is blurred even at an unchanged size.
double mitchellWeight(double distance) {
    const double a = std::abs(distance);
    if (a < 1) {
        return (7 * (a * (a * a)) - 12 * (a * a) + 16.0 / 3) / 6;
    }
    return a < 2 ? (-7.0 / 3 * (a * (a * a)) + 12 * (a * a) - 20 * a + 32.0 / 3) / 6 : 0;
}

// The weights of two neighbours add up to 1: at distances 0.25 and 0.75 they are 0.84375 and
// 0.15625.
double polyWeight(double distance) {
    const double a = std::abs(distance);
    return a < 1 ? (2 * a - 3) * a * a + 1 : 0;
}

double boxWeight(double distance) {
    // Only one end is included, so a centre exactly between two pixels takes one of them. A centre
    // of 1.5 takes pixel 1 and not pixel 2.
    return distance > -0.5 && distance <= 0.5 ? 1 : 0;
}

double triangleWeight(double distance) {
    return std::max(1 - std::abs(distance), 0.0);
}

double bellWeight(double distance) {
    const double a = std::abs(distance);
    // The pieces meet at distance 0.5, where both give 0.5.
    return a < 0.5 ? 0.75 - a * a : a < 1.5 ? 0.5 * (a - 1.5) * (a - 1.5) : 0;
}

double bSplineWeight(double distance) {
    const double a = std::abs(distance);
    return a < 1 ? 0.5 * a * a * a - a * a + 2.0 / 3 : a < 2 ? std::pow(2 - a, 3) / 6 : 0;
}

double sinc(double x) {
    // The limit at 0 is written out because the quotient would be 0 / 0.
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

double lanczos3Weight(double distance) {
    return std::abs(distance) < 3 ? sinc(distance) * sinc(distance / 3) : 0;
}

struct contribDef {
    int pixel = 0;
    double weight = 0;
};

using contribListDef = std::vector<contribDef>;

/// For each target position the source positions that make it up, reflected at the edges.
std::vector<contribListDef> contributors(int sourceSize, int targetSize, const resampleFilterDef& filter) {
    const double scale = static_cast<double>(targetSize) / sourceSize;
    // Shrinking widens the filter so that no source pixel is skipped, and dividing the weights by
    // the same factor keeps their total near 1. From 8 pixels to 4 with the triangle filter,
    // target 1 has its centre at 2 and takes pixels 1, 2 and 3 with weights 0.25, 0.5 and 0.25.
    const double stretch = scale < 1 ? 1 / scale : 1;
    const double support = scale < 1 ? filter.support / scale : filter.support;
    const int capacity = toInt(2 * support + 1);
    std::vector<contribListDef> lists(targetSize);
    for (int target = 0; target < targetSize; ++target) {
        const double center = target / scale;
        const int first = toInt(std::ceil(center - support));
        const int last = std::min(toInt(std::floor(center + support)), first + capacity - 1);
        for (int source = first; source <= last; ++source) {
            // With 8 source pixels, position -1 reads pixel 1 and position 8 reads pixel 7. The
            // clamp below catches a reflection that passes the opposite edge of a very small
            // source.
            const int reflected = source < 0             ? -source
                                  : source >= sourceSize ? 2 * sourceSize - source - 1
                                                         : source;
            lists[target].push_back({.pixel = std::clamp(reflected, 0, sourceSize - 1),
                                     .weight = filter.weight((center - source) / stretch) / stretch});
        }
    }
    return lists;
}

struct channelSumsDef {
    double red = 0;
    double green = 0;
    double blue = 0;

    void add(rgbValue pixel, double weight) {
        red += redOf(pixel) * weight;
        green += greenOf(pixel) * weight;
        blue += blueOf(pixel) * weight;
    }

    [[nodiscard]] rgbValue color() const { return packRgb(toInt(red), toInt(green), toInt(blue)); }
};

/// The rows of a raster at a new width. Each is made when it is first asked for and kept while it is needed.
class resampledRows {
public:
    resampledRows(const rasterDef& source, std::vector<contribListDef> columns)
        : source(source), columns(std::move(columns)) {}

    std::span<const rgbValue> row(int y) {
        std::vector<rgbValue>& made = rows[y];
        // An empty vector marks a row not made yet, so there must be at least one column. The
        // returned span stays valid while other rows are added, until `forgetAbove` drops its row.
        if (made.empty()) {
            made.resize(columns.size());
            const std::span<const rgbValue> pixels = source.row(y);
            std::ranges::transform(columns, made.begin(), [&](const contribListDef& column) {
                channelSumsDef sums;
                for (const auto [x, weight] : column) {
                    sums.add(pixels[x], weight);
                }
                return sums.color();
            });
        }
        return made;
    }

    // Dropping a row affects only speed and memory, because `row` makes it again when asked.
    void forgetAbove(int y) { rows.erase(rows.begin(), rows.lower_bound(y)); }

private:
    // Held by reference, so the source raster must outlive this object.
    const rasterDef& source;
    std::vector<contribListDef> columns;
    std::map<int, std::vector<rgbValue>> rows;
};

void blendRows(resampledRows& source, const contribListDef& rows, std::span<rgbValue> target) {
    // The list must not be empty. A filter support of at least 0.5 sees to that, since a window
    // one pixel wide or more holds a whole position.
    source.forgetAbove(std::ranges::min(rows, {}, &contribDef::pixel).pixel);
    std::vector<channelSumsDef> sums(target.size());
    // Reflection can list the same row twice; both weights then count.
    for (const auto [y, weight] : rows) {
        const std::span<const rgbValue> row = source.row(y);
        for (int x = 0; x < countOf(row); ++x) {
            sums[x].add(row[x], weight);
        }
    }
    std::ranges::transform(sums, target.begin(), &channelSumsDef::color);
}

} // namespace

const resampleFilterDef Mitchell_filter = {.weight = mitchellWeight, .support = 2};
const resampleFilterDef Poly_filter = {.weight = polyWeight, .support = 1};
const resampleFilterDef box_filter = {.weight = boxWeight, .support = 0.5};
const resampleFilterDef triangle_filter = {.weight = triangleWeight, .support = 1};
const resampleFilterDef bell_filter = {.weight = bellWeight, .support = 1.5};
const resampleFilterDef B_spline_filter = {.weight = bSplineWeight, .support = 2};
const resampleFilterDef Lanczos3_filter = {.weight = lanczos3Weight, .support = 3};

rasterPtr zoomRaster(const rasterDef& raster, int width, int height, const resampleFilterDef& filter) {
    rasterPtr zoomed = newRaster(width, height);
    // An empty side would bring a division by zero into `contributors`.
    if (!zoomed || zoomed->empty() || raster.empty()) {
        return zoomed;
    }
    resampledRows widened(raster, contributors(raster.width, width, filter));
    const std::vector<contribListDef> rows = contributors(raster.height, height, filter);
    for (int y = 0; y < height; ++y) {
        blendRows(widened, rows[y], zoomed->row(y));
    }
    return zoomed;
}

rasterPtr magnifyRaster(const rasterDef& raster, int factor) {
    // The 64-bit products are saturated so that an overflow cannot wrap round to a small,
    // acceptable size.
    rasterPtr large = newRaster(saturate(std::int64_t{raster.width} * factor),
                                saturate(std::int64_t{raster.height} * factor));
    for (int y = 0; large && y < large->height; ++y) {
        auto target = large->row(y).begin();
        // With a factor of 3, target rows 3 to 5 all repeat source row 1.
        for (const rgbValue pixel : raster.row(y / factor)) {
            target = std::fill_n(target, factor, pixel);
        }
    }
    return large;
}

} // namespace vandrel
