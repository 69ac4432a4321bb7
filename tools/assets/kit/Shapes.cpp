/*
 * Turns centres, boxes and point lists into Paths. Smooth shapes go through Spline and round ones
 * through AppendArc, which extend a path with cubics, while the closed shapes finish in
 * Path::Close or are made from one that did, so that they wind alike and can be added together.
 * Blob, Curve and the other shapes built on a point list need at least one point, and Taper needs
 * two.
 */
#include "kit/Shapes.h"

#include <algorithm>

namespace assets {
namespace {

// The direction in which a smooth line passes through its point `i`, scaled as a curve's handle.
Point Handle(const Points& points, size_t i, bool closed) {
  // A sixth of the step between the two neighbours, as in a Catmull-Rom spline. An open line's
  // ends stand in for the neighbour they lack: with x at 0, 6 and 12 the handles are 1, 2 and 1.
  const size_t count = points.size();
  const size_t before = closed ? (i + count - 1) % count : std::max<size_t>(i, 1) - 1;
  const size_t after = closed ? (i + 1) % count : std::min(i + 1, count - 1);
  return (points[after] - points[before]) * (1.0 / 6);
}

Path Spline(const Points& points, bool closed) {
  Path path;
  path.MoveTo(points.front());
  // A closed line has as many curves as points, the last one leading back to the start; an open
  // line has one fewer.
  for (size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
    const size_t next = (i + 1) % points.size();
    path.CurveTo(points[i] + Handle(points, i, closed), points[next] - Handle(points, next, closed),
                 points[next]);
  }
  return path;
}

// The path must already stand at the arc's start, since only curves are appended.
void AppendArc(Path& path, Point centre, double radius, double from, double to) {
  // One cubic spans at most 90 degrees: 360 makes four pieces, 100 makes two of 50. The small
  // subtraction stops rounding noise from adding another.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90 - 1e-9)));
  const double step = (to - from) / pieces;
  // For 90 degrees this is about 0.552 of the radius. A backward arc has a negative step and so a
  // negative handle, which keeps the curves on the circle.
  const double handle = radius * 4 / 3 * std::tan(Radians(step) / 4);
  for (int i = 0; i < pieces; ++i) {
    const double start = from + step * i, end = start + step;
    const Point a = centre + Polar(radius, start), b = centre + Polar(radius, end);
    path.CurveTo(a + Polar(handle, start + 90), b - Polar(handle, end + 90), b);
  }
}

Point Towards(Point from, Point to, double distance) {
  // Stopping at the middle of a side keeps the roundings of two neighbouring corners from
  // overlapping: on a side of 10, a distance of 3 gives 0.3 and 8 gives 0.5. The tiny floor avoids
  // dividing by zero when corners coincide.
  return Lerp(from, to, std::min(0.5, distance / std::max(Length(to - from), 1e-9)));
}

double Heading(Point direction) { return std::atan2(direction.y, direction.x) / Radians(1); }

// Continues `path` along one side of a taper and round its far end.
void AppendFlank(Path& path, const Points& spine, double start_width, double end_width) {
  Points flank;
  double heading = 0;
  for (size_t i = 0; i < spine.size(); ++i) {
    // Widths 10 to 4 over three spine points give 10, 7 and 4. A single point would divide zero by
    // zero.
    const double width = std::lerp(start_width, end_width, i / (spine.size() - 1.0));
    heading = Heading(Handle(spine, i, false));
    flank.push_back(spine[i] + Polar(width / 2, heading - 90));
  }
  if (path.contours().empty()) path.MoveTo(flank.front());
  const Points curves = Curve(flank).contours().front().points;
  // Point 0 is skipped because the path is already there, either from MoveTo or from the round end
  // of the first flank.
  for (size_t i = 1; i < curves.size(); i += 3)
    path.CurveTo(curves[i], curves[i + 1], curves[i + 2]);
  AppendArc(path, spine.back(), end_width / 2, heading - 90, heading + 90);
}

}  // namespace

Path Circle(Point centre, double radius) { return Arc(centre, radius, 0, 360).Close(); }

Path Ellipse(Point centre, double x_radius, double y_radius) {
  return Circle(centre, 1).Stretched(x_radius, y_radius, centre);
}

Path Rect(Box box) { return Polygon({box.At(0, 0), box.At(1, 0), box.At(1, 1), box.At(0, 1)}); }

Path RoundedRect(Box box, double radius) {
  // Too large a radius gives fully round ends instead of corners that cross.
  radius = std::min({radius, box.width / 2, box.height / 2});
  const Box centres = box.Inset(radius);
  Path path;
  double angle = 180;
  for (Point centre : {centres.At(0, 0), centres.At(1, 0), centres.At(1, 1), centres.At(0, 1)}) {
    // Starts the path at the first corner, then draws the straight side that leads to each later
    // one.
    path.LineTo(centre + Polar(radius, angle));
    AppendArc(path, centre, radius, angle, angle + 90);
    angle += 90;
  }
  return path.Close();
}

Path Polygon(const Points& corners, double rounding) {
  if (rounding <= 0) return Line(corners).Close();
  Path path;
  const size_t count = corners.size();
  for (size_t i = 0; i < count; ++i) {
    path.LineTo(Towards(corners[i], corners[(i + count - 1) % count], rounding));
    path.QuadTo(corners[i], Towards(corners[i], corners[(i + 1) % count], rounding));
  }
  return path.Close();
}

Path Blob(const Points& through) { return Spline(through, true).Close(); }

Path Star(Point centre, double outer, double inner, int tips, double rounding) {
  Points corners;
  for (int i = 0; i < 2 * tips; ++i) {
    // Outer and inner corners alternate: with five tips they lie at -90, -54, -18 and so on.
    corners.push_back(centre + Polar(i % 2 == 0 ? outer : inner, 180.0 * i / tips - 90));
  }
  return Polygon(corners, rounding);
}

Path Sparkle(Point centre, double radius) {
  static const Path kUnit("M 0 -1 Q .14 -.14 1 0 Q .14 .14 0 1 Q -.14 .14 -1 0 Q -.14 -.14 0 -1 Z");
  return kUnit.Scaled(radius).Moved(centre);
}

Path Heart(Point centre, double radius) {
  static const Path kUnit("M 0 .95 C -1.7 -.2 -.7 -1.4 0 -.5 C .7 -1.4 1.7 -.2 0 .95 Z");
  return kUnit.Scaled(radius).Moved(centre);
}

Path Taper(const Points& spine, double start_width, double end_width) {
  Path path;
  AppendFlank(path, spine, start_width, end_width);
  // Walking the spine backwards puts the same left-hand offset on the other side, and its end cap
  // closes the start.
  AppendFlank(path, {spine.rbegin(), spine.rend()}, end_width, start_width);
  return path.Close();
}

Path Line(const Points& through) {
  Path path;
  for (Point point : through) path.LineTo(point);
  return path;
}

Path Curve(const Points& through) { return Spline(through, false); }

Path Arc(Point centre, double radius, double from_degrees, double to_degrees) {
  Path path;
  path.MoveTo(centre + Polar(radius, from_degrees));
  AppendArc(path, centre, radius, from_degrees, to_degrees);
  return path;
}

}  // namespace assets
