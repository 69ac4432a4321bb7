#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "kit/Geometry.h"

namespace assets {

// An outline as a value. Closed contours always wind the same way, so `a + b` fills as the union
// of the two; Without() cuts a hole.
class Path {
 public:
  // A start point, then three points for each cubic curve.
  struct Contour {
    std::vector<Point> points;
    bool closed = false;
  };

  Path() = default;
  // From SVG's notation, with the absolute commands M, L, Q, C and Z: "M 0 0 Q 5 -8 10 0 Z".
  explicit Path(std::string_view notation);

  Path& MoveTo(Point to);
  Path& LineTo(Point to);
  Path& QuadTo(Point control, Point to);
  Path& CurveTo(Point first, Point second, Point to);
  Path& Close();
  Path& operator+=(const Path& other);

  Path Moved(Point by) const;
  Path Scaled(double factor, Point about = {}) const;
  Path Stretched(double x_factor, double y_factor, Point about = {}) const;
  Path Turned(double degrees, Point about = {}) const;
  Path Mirrored(double axis_x = 0) const;
  // This path together with its mirror image.
  Path Paired(double axis_x = 0) const;
  // `hole` must lie wholly inside; Canvas::ClipOut serves for a bite out of an edge.
  Path Without(const Path& hole) const;
  Path Mapped(const std::function<Point(Point)>& map) const;

  Box Bounds() const;
  const std::vector<Contour>& contours() const { return contours_; }

 private:
  std::vector<Contour> contours_;
};

inline Path operator+(Path a, const Path& b) { return a += b; }

}  // namespace assets
