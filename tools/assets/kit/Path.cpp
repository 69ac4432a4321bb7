/*
 * Builds outlines from cubic curves alone, whether they come from notation or from calls, and maps
 * them into new outlines. Lines and quadratics are raised to cubics as they are added, so a
 * contour built here has 1 + 3n points. Close settles which way a contour winds and Mapped
 * preserves it, which the filling of unions and holes relies on.
 */
#include "kit/Path.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace assets {
namespace {

class NotationReader {
 public:
  explicit NotationReader(std::string_view text) : rest_(text) {}

  bool AtEnd() {
    // When only separators are left the search gives npos, and the minimum turns that into the
    // whole remaining length.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n"), rest_.size()));
    return rest_.empty();
  }

  // A command that is left out repeats the one before; after a move come lines.
  char ReadCommand() {
    // Digits, minus signs and decimal points all come before 'A' in ASCII, so a lower character is
    // taken for the start of a number. The text must not be empty here, which the AtEnd call
    // before it ensures.
    if (rest_.front() >= 'A') {
      command_ = rest_.front();
      rest_.remove_prefix(1);
    } else if (command_ == 'M') {
      command_ = 'L';
    } else if (command_ == 'Z') {
      // A closed contour has no points to repeat. `command_` also starts as Z, so notation that
      // opens with a number ends up here too.
      Fail();
    }
    return command_;
  }

  // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
  // have no such order.
  Point ReadPoint() { return {ReadNumber(), ReadNumber()}; }

  [[noreturn]] void Fail() const {
    throw std::invalid_argument(fmt::format("bad path before \"{}\"", rest_));
  }

 private:
  double ReadNumber() {
    if (AtEnd()) Fail();
    double number = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (error != std::errc()) Fail();
    rest_.remove_prefix(end - rest_.data());
    return number;
  }

  std::string_view rest_;
  char command_ = 'Z';
};

// Positive when the points run clockwise.
double Winding(const std::vector<Point>& points) {
  double sum = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    sum += points[i - 1].x * points[i].y - points[i].x * points[i - 1].y;
  }
  return sum;
}

Point OnCurve(const Point* p, double t) {
  const Point middle = Lerp(p[1], p[2], t);
  return Lerp(Lerp(Lerp(p[0], p[1], t), middle, t), Lerp(middle, Lerp(p[2], p[3], t), t), t);
}

}  // namespace

Path::Path(std::string_view notation) {
  NotationReader reader(notation);
  while (!reader.AtEnd()) {
    const char command = reader.ReadCommand();
    if (command != 'M' && contours_.empty()) reader.Fail();
    switch (command) {
      case 'M': MoveTo(reader.ReadPoint()); break;
      case 'L': LineTo(reader.ReadPoint()); break;
      case 'Q': {
        const Point control = reader.ReadPoint();
        QuadTo(control, reader.ReadPoint());
        break;
      }
      case 'C': {
        const Point first = reader.ReadPoint(), second = reader.ReadPoint();
        CurveTo(first, second, reader.ReadPoint());
        break;
      }
      case 'Z': Close(); break;
      default: reader.Fail();
    }
  }
}

Path& Path::MoveTo(Point to) {
  contours_.push_back({{to}});
  return *this;
}

// On an empty path this starts a contour, so loops can use LineTo for their first point too.
// QuadTo and CurveTo need a contour already begun.
Path& Path::LineTo(Point to) {
  if (contours_.empty()) return MoveTo(to);
  const Point from = contours_.back().points.back();
  return CurveTo(Lerp(from, to, 1.0 / 3), Lerp(from, to, 2.0 / 3), to);
}

Path& Path::QuadTo(Point control, Point to) {
  const Point from = contours_.back().points.back();
  // Gives exactly the same curve: with ends 0 and 6 and control 3, the handles are 2 and 4.
  return CurveTo(Lerp(from, control, 2.0 / 3), Lerp(to, control, 2.0 / 3), to);
}

Path& Path::CurveTo(Point first, Point second, Point to) {
  auto& points = contours_.back().points;
  points.insert(points.end(), {first, second, to});
  return *this;
}

Path& Path::Close() {
  Contour& contour = contours_.back();
  // The tolerance accepts an end that misses the start only by rounding, as a full circle's may.
  if (Length(contour.points.back() - contour.points.front()) > 1e-6) LineTo(contour.points.front());
  // Reversing the list keeps each curve intact, because its two handles simply swap along with its
  // ends.
  if (Winding(contour.points) < 0) std::ranges::reverse(contour.points);
  contour.closed = true;
  return *this;
}

Path& Path::operator+=(const Path& other) {
  contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
  return *this;
}

Path Path::Moved(Point by) const {
  return Mapped([=](Point p) { return p + by; });
}

Path Path::Scaled(double factor, Point about) const { return Stretched(factor, factor, about); }

Path Path::Stretched(double x_factor, double y_factor, Point about) const {
  return Mapped([=](Point p) {
    return about + Point{(p.x - about.x) * x_factor, (p.y - about.y) * y_factor};
  });
}

// `right` and `down` are the turned axes. At 90 degrees they are (0, 1) and (-1, 0), so (1, 0)
// about the origin goes to (0, 1).
Path Path::Turned(double degrees, Point about) const {
  const Point right = Polar(1, degrees), down = {-right.y, right.x};
  return Mapped([=](Point p) { return about + right * (p.x - about.x) + down * (p.y - about.y); });
}

Path Path::Mirrored(double axis_x) const { return Stretched(-1, 1, {axis_x, 0}); }

Path Path::Paired(double axis_x) const { return *this + Mirrored(axis_x); }

Path Path::Without(const Path& hole) const {
  Path reversed = hole;
  // Under the nonzero winding rule the hole then counts 1 - 1 = 0 and stays unfilled.
  for (Contour& contour : reversed.contours_) std::ranges::reverse(contour.points);
  return *this + reversed;
}

Path Path::Mapped(const std::function<Point(Point)>& map) const {
  Path result = *this;
  for (auto& [points, closed] : result.contours_) {
    const double winding = Winding(points);
    std::ranges::transform(points, points.begin(), map);
    // Only a change of sign, as from mirroring, calls for a reversal. Comparing with the earlier
    // winding, not with zero, lets the holes made by Without stay holes.
    if (closed && winding * Winding(points) < 0) std::ranges::reverse(points);
  }
  return result;
}

Box Path::Bounds() const {
  constexpr int kSamples = 8;
  constexpr double kFar = std::numeric_limits<double>::max();
  // With no curve to sample these stay inverted, which the return below turns into an empty box.
  Point low{kFar, kFar}, high = -low;
  for (const Contour& contour : contours_) {
    for (size_t i = 0; i + 3 < contour.points.size(); i += 3) {
      for (int sample = 0; sample <= kSamples; ++sample) {
        // Nine samples to a curve, both ends included: exact for straight lines, an estimate for
        // bends.
        const Point p = OnCurve(&contour.points[i], static_cast<double>(sample) / kSamples);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
      }
    }
  }
  return low.x > high.x ? Box{} : Box{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace assets
