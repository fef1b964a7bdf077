#pragma once

// The size tests that stand between outside numbers (files, dialogs) and an allocation.

#include <cstdint>
#include <string>

namespace vandrel {

constexpr int maxImageSide = 32767;
constexpr std::int64_t maxImagePixels = std::int64_t{1} << 27;
constexpr std::int64_t maxMeshFaces = std::int64_t{1} << 23;

/// Whether a raster or canvas of this size may be made. A side of 0 passes.
[[nodiscard]] constexpr bool imageSizeFits(std::int64_t width, std::int64_t height) {
    return width >= 0 && height >= 0 && width <= maxImageSide && height <= maxImageSide &&
           width * height <= maxImagePixels;
}

/// Whether a mesh of this many faces may be made from typed or stored counts. Takes a double so that a
/// product of any such counts can be formed without overflow.
[[nodiscard]] constexpr bool meshSizeFits(double faceCount) {
    return faceCount >= 0 && faceCount <= maxMeshFaces;
}

/// Why `imageSizeFits` refuses a size, with the limit it passes, in words for the user:
/// "40000 x 10 pixels: a side is at most 32767 pixels.". Empty when the size fits.
[[nodiscard]] std::string imageSizeRefusal(std::int64_t width, std::int64_t height);

/// The mesh limit in words for the user: "a mesh is at most 8388608 (2^23)".
[[nodiscard]] std::string meshLimitWords();

/// Why `meshSizeFits` refuses a count of `what` ("faces", "vertices"), in words for the user. Empty when the
/// count fits.
[[nodiscard]] std::string meshSizeRefusal(double count, const char* what = "faces");

/// Planes and bounds sum products of two coordinates in single precision, so a position further out than
/// this from the origin, typed or stored, is taken for none at all.
constexpr double maxCoordinate = 1e15;

/// Whether a vertex may lie at this coordinate. False for NaN.
[[nodiscard]] constexpr bool coordinateFits(double value) {
    return value >= -maxCoordinate && value <= maxCoordinate;
}

/// Why a mesh or a transform that puts a vertex where `coordinateFits` fails is refused, in words for the
/// user.
[[nodiscard]] std::string coordinateRefusal();

} // namespace vandrel
