#pragma once

#include <cmath>
#include <numbers>

// Lengths are design points, y points down, and angles are degrees clockwise from the right.
namespace assets {

struct Point {
  double x = 0, y = 0;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
constexpr Point Lerp(Point from, Point to, double t) { return from + (to - from) * t; }
constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
inline double Length(Point a) { return std::hypot(a.x, a.y); }

inline Point Polar(double radius, double degrees) {
  return {radius * std::cos(Radians(degrees)), radius * std::sin(Radians(degrees))};
}

// A sine wave that repeats once for each whole `phase`, for loops.
inline double Wave(double phase) { return std::sin(Radians(360 * phase)); }

struct Size {
  double width = 0, height = 0;
};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;

  constexpr double Right() const { return x + width; }
  constexpr double Bottom() const { return y + height; }
  // The point at these fractions of the width and the height.
  constexpr Point At(double across, double down) const {
    return {x + width * across, y + height * down};
  }
  constexpr Point Centre() const { return At(0.5, 0.5); }
  constexpr Box Inset(double dx, double dy) const {
    return {x + dx, y + dy, width - 2 * dx, height - 2 * dy};
  }
  constexpr Box Inset(double margin) const { return Inset(margin, margin); }
  constexpr Box Moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
};

constexpr Box BoxAround(Point centre, double width, double height) {
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace assets
