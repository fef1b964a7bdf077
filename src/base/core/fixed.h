#pragma once

// 20.12 fixed point, and trigonometry of whole degrees. Every result saturates instead of overflowing.

#include <cstdint>

namespace vandrel {

/// A value times 4096.
using fixed = std::int32_t;

constexpr int fixedShift = 12;
constexpr fixed fixedOne = 1 << fixedShift;

/// Rounds half up. NaN gives 0.
[[nodiscard]] fixed floatToFixed(float value);
[[nodiscard]] fixed doubleToFixed(double value);
[[nodiscard]] float fixedToFloat(fixed value);
[[nodiscard]] double fixedToDouble(fixed value);

/// Coarse on purpose: operands outside 0..63 lose their 6 lowest bits, and curves depend on that.
[[nodiscard]] fixed fixedMul(fixed a, fixed b);
[[nodiscard]] fixed fixedDiv(fixed a, fixed b);
[[nodiscard]] fixed fixedSqrt(fixed value);
[[nodiscard]] fixed fixedSquare(fixed value);

[[nodiscard]] constexpr float floatSquare(float value) {
    return value * value;
}

/// Fills the degree tables now rather than on first use.
void initFixed();

/// Table look-ups; any angle is taken modulo 360.
[[nodiscard]] fixed fixedCos(int degrees);
[[nodiscard]] fixed fixedSin(int degrees);
[[nodiscard]] float floatCos(int degrees);
[[nodiscard]] float floatSin(int degrees);

/// In fixed-point degrees; a plain 0 or 180 for a cosine outside -1..1.
[[nodiscard]] fixed fixedArcCos(fixed cosine);

/// In degrees. The cosine is clamped to -1..1.
[[nodiscard]] float floatArcCos(float cosine);

} // namespace vandrel
