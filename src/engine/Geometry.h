#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace engine {

template <typename T>
concept Number = std::is_arithmetic_v<T>;

// A point or a displacement in design points. Y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Layouts mix whole and fractional numbers freely.
  constexpr Vec2(Number auto atX, Number auto atY)
      : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::hypot(x, y); }
};

// Anchors, as shares of a node's size.
inline constexpr Vec2 kLowerLeft{0, 0};
inline constexpr Vec2 kBottomCentre{0.5, 0};
inline constexpr Vec2 kLowerRight{1, 0};
inline constexpr Vec2 kMiddleLeft{0, 0.5};
inline constexpr Vec2 kCentre{0.5, 0.5};
inline constexpr Vec2 kMiddleRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopCentre{0.5, 1};
inline constexpr Vec2 kTopRight{1, 1};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto w, Number auto h)
      : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

  constexpr bool operator==(const Size&) const = default;
  // The point that `anchor` names in a rectangle of this size.
  constexpr Vec2 At(Vec2 anchor) const { return {width * anchor.x, height * anchor.y}; }
};

// An upright rectangle. Its edges belong to it.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr bool operator==(const Rect&) const = default;
  constexpr float Left() const { return origin.x; }
  constexpr float Right() const { return origin.x + size.width; }
  constexpr float Bottom() const { return origin.y; }
  constexpr float Top() const { return origin.y + size.height; }
  constexpr Vec2 At(Vec2 anchor) const { return origin + size.At(anchor); }
  constexpr Vec2 Centre() const { return At(kCentre); }

  constexpr bool Contains(Vec2 p) const {
    return p.x >= Left() && p.x <= Right() && p.y >= Bottom() && p.y <= Top();
  }
  constexpr bool Meets(const Rect& other) const {
    return Left() <= other.Right() && other.Left() <= Right() && Bottom() <= other.Top() &&
           other.Bottom() <= Top();
  }
  constexpr Rect GrownBy(float margin) const {
    return {origin - Vec2{margin, margin}, {size.width + 2 * margin, size.height + 2 * margin}};
  }
};

// An affine map: where the two axes and the origin of one space lie in another.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 Turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + Turn(point); }
  // First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {Turn(inner.xAxis), Turn(inner.yAxis), (*this)(inner.origin)};
  }
  // A map that flattens everything has no inverse; its points all come back as not-a-number.
  Transform Inverse() const;
  // The smallest upright rectangle around the mapped `rect`.
  Rect Bounds(const Rect& rect) const;
};

struct Colour {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

}  // namespace engine
