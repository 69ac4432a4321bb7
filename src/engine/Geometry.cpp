/*
 * Holds the two transform operations that are too long for the header: inverting a map and boxing
 * a mapped rectangle.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Transform Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  const float k = determinant != 0 ? 1 / determinant : std::numeric_limits<float>::quiet_NaN();
  Transform inverse{{yAxis.y * k, -xAxis.y * k}, {-yAxis.x * k, xAxis.x * k}};
  // Chosen so that the inverse takes the old origin back to zero.
  inverse.origin = inverse.Turn(origin) * -1;
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 across = xAxis * rect.size.width;
  const Vec2 up = yAxis * rect.size.height;
  // Negative parts reach left or down from the mapped origin. A quarter turn of a 4x2 rectangle
  // gives across (0, 4) and up (-2, 0), so the corner moves by (-2, 0) and the size becomes 2x4.
  const Vec2 toLowerLeft{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                         std::min(across.y, 0.f) + std::min(up.y, 0.f)};
  return {(*this)(rect.origin) + toLowerLeft,
          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

}  // namespace engine
