/*
 * Keeps alpha apart from the colour channels, unmultiplied, and derives shades that can be
 * computed at compile time. Lighter and Darker both mix towards a tinted target that has the
 * colour's own alpha, so opacity survives.
 */
#pragma once

#include <cstdint>

namespace assets {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;

  constexpr Colour Alpha(double factor) const { return {r, g, b, a * factor}; }
};

constexpr Colour Rgb(uint32_t hex) {
  return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

constexpr Colour Mix(Colour from, Colour to, double t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Light is warm and shadow is violet, which keeps both from looking grey.
constexpr Colour Lighter(Colour colour, double amount = 0.35) {
  return Mix(colour, {1, 0.99, 0.93, colour.a}, amount);
}
// White has the target (0.25, 0.08, 0.37), and a quarter of the way there is (0.8125, 0.77,
// 0.8425).
constexpr Colour Darker(Colour colour, double amount = 0.25) {
  return Mix(colour, {colour.r * 0.25, colour.g * 0.08, 0.12 + colour.b * 0.25, colour.a}, amount);
}

constexpr Colour Greyed(Colour colour) {
  const double luma = 0.3 * colour.r + 0.59 * colour.g + 0.11 * colour.b;
  return {luma, luma, luma, colour.a};
}

}  // namespace assets
