#pragma once

#include "base/image/raster.h"

namespace vandrel {

/// A reconstruction filter: its weight at a distance in source pixels, and the distance where it ends.
struct resampleFilterDef {
    double (*weight)(double distance);
    double support;
};

extern const resampleFilterDef Mitchell_filter;
extern const resampleFilterDef Poly_filter;
extern const resampleFilterDef box_filter;
extern const resampleFilterDef triangle_filter;
extern const resampleFilterDef bell_filter;
extern const resampleFilterDef B_spline_filter;
extern const resampleFilterDef Lanczos3_filter;

/// Resamples the rows, then the columns. It blurs even at the same size, and each pass can darken by one
/// level. Null when the size is refused.
[[nodiscard]] rasterPtr zoomRaster(const rasterDef& raster, int width, int height,
                                   const resampleFilterDef& filter = Mitchell_filter);

/// Every pixel becomes a square of `factor` pixels a side. Null when that size is refused.
[[nodiscard]] rasterPtr magnifyRaster(const rasterDef& raster, int factor);

} // namespace vandrel
