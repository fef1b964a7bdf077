/*
 * Words the refusals for sizes and coordinates, using the same tests that admit them, so an empty
 * text means that the size fits.
 */
#include "base/core/limits.h"

#include "base/core/numbers.h"

#include <fmt/format.h>

namespace vandrel {

std::string imageSizeRefusal(std::int64_t width, std::int64_t height) {
    if (imageSizeFits(width, height)) {
        return {};
    }
    const std::string size = fmt::format("{} x {} pixels", width, height);
    if (width < 0 || height < 0) {
        return size + ": a side cannot be negative.";
    }
    // Tested before the area, so 40000 x 10 is blamed on its side although 400000 pixels would
    // fit.
    if (width > maxImageSide || height > maxImageSide) {
        return fmt::format("{}: a side is at most {} pixels.", size, maxImageSide);
    }
    // Both sides are in range here and only their product is too large, as with 20000 x 10000.
    return fmt::format("{}: a picture is at most {} (2^27) pixels.", size, maxImagePixels);
}

std::string meshSizeRefusal(double count, const char* what) {
    if (meshSizeFits(count)) {
        return {};
    }
    return fmt::format("{:.0f} {}: {}.", count, what, meshLimitWords());
}

std::string meshLimitWords() {
    return fmt::format("a mesh is at most {} (2^23)", maxMeshFaces);
}

std::string coordinateRefusal() {
    return fmt::format("A vertex would lie further than {} from the origin.",
                       numberText(maxCoordinate, readBackDigits));
}

} // namespace vandrel
