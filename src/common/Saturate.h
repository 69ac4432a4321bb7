#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Arithmetic that stops at the limits of its type. A number from a save or from the server can be
// anything, so whatever is computed from one goes through here.
namespace grim {

constexpr int ClampToInt(std::int64_t number) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) { return ClampToInt(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return ClampToInt(std::int64_t{a} - b); }
constexpr int SaturatingMultiply(int a, int b) { return ClampToInt(std::int64_t{a} * b); }
// Answers the new value.
constexpr int Increment(int& counter, int step = 1) {
  return counter = SaturatingAdd(counter, step);
}

// Towards zero; not-a-number gives 0.
inline std::int64_t TruncateToInt64(double number) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (std::isnan(number)) return 0;
  if (number >= 0x1p63) return Limits::max();
  return number <= -0x1p63 ? Limits::min() : static_cast<std::int64_t>(number);
}
inline int TruncateToInt(double number) { return ClampToInt(TruncateToInt64(number)); }

// Infinity becomes the largest number, and not-a-number 0.
inline double Finite(double number) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
}

// Takes no longer for a million times than for one. Fewer than no times are none.
inline double Doubled(double amount, int times) {
  return Finite(std::ldexp(amount, std::max(times, 0)));
}

}  // namespace grim
