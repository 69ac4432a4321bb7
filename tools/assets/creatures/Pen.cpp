/*
 * Draws the pieces of a creature through the canvas in a few shared styles. Outline widths are
 * multiplied by the pen's weight, and moving pieces take their position from its phase through
 * Swing. The free functions at the end only build paths, for a caller to paint.
 */
#include "creatures/Pen.h"

namespace assets::creatures {
namespace {

// Lighter than the house outline, which a creature's silhouette is thickened to at the end.
constexpr double kPieceLine = 0.75 * kOutline;
constexpr double kDetailLine = 0.55 * kOutline;

}  // namespace

// The sway grows with the square of the distance from the origin, and its lag grows too, so the
// far end trails by a quarter of a loop. Halfway to `reach` a point moves by a quarter of
// `amount`, an eighth of a loop late. `reach` must not be 0.
Path Pen::Swayed(const Path& path, double amount, double reach) const {
  return path.Mapped([&](Point p) {
    const double far = std::abs(p.y) / reach;
    return Point{p.x + far * far * Swing(amount, 0.25 * far), p.y};
  });
}

void Pen::Solid(const Path& path, Colour colour) {
  canvas_.Solid(path, colour, {.outline = kPieceLine * weight_, .shadow = 0.85});
}

void Pen::Ball(Point centre, double radius, Colour colour) {
  Solid(Circle(centre, radius), colour);
}

void Pen::Limb(const Points& spine, double start_width, double end_width, Colour colour) {
  canvas_.Solid(Taper(spine, start_width, end_width), colour,
                {.outline = kPieceLine * weight_, .shadow = 0.6, .highlight = 0});
}

void Pen::Marked(const Path& path, Colour colour, const Path& marks, Colour marks_colour) {
  Solid(path, colour);
  // Has to live until the marks are filled, as they are clipped only while it is held.
  const auto inside = canvas_.Inside(path);
  Fill(marks, marks_colour);
}

void Pen::Flat(const Path& path, Colour colour) {
  canvas_.Outlined(path, colour, kDetailLine * weight_);
}

void Pen::Rod(const Path& line, Colour colour, double width) {
  // The ink goes first and is wider than the colour, so half of the extra width shows on either
  // side as an outline.
  Ink(line, width + (kPieceLine + kDetailLine) * weight_);
  Stroke(line, colour, width);
}

void Pen::Stitches(Point from, Point to) {
  // Both vectors are 1.7 long, which makes each cross stitch 3.4. The ends must differ, or this
  // divides by zero.
  const Point along = (to - from) * (1.7 / Length(to - from)), across = {-along.y, along.x};
  Path seam = Line({from, to});
  for (double t : {0.2, 0.5, 0.8})
    seam += Line({Lerp(from, to, t) - across, Lerp(from, to, t) + across});
  Ink(seam, 0.9);
}

void Pen::Gloss(Point centre, double size) {
  const auto scope = At(centre, size, -50);
  Fill(Ellipse({}, 1, 0.45) + Circle({-1.6, 0.25}, 0.3), kWhite.Alpha(0.8));
}

void Pen::Glow(Point centre, double radius, Colour colour) {
  canvas_.Glow(centre, radius + Swing(0.08 * radius), colour.Alpha(0.7));
}

void Pen::Flame(Point base, double height, Colour colour, double lag) {
  static const Path kTongues(
      "M 0 0 C -11 0 -12 -10 -8 -17 Q -7 -13 -4.5 -13 C -6 -20 -2 -23 -1 -28 C 4 -24 5 -19 5 -15 "
      "Q 7.5 -16 8 -19 C 12 -11 11 0 0 0 Z");
  // The tongues are 28 high with their foot at the origin, so they are swayed and scaled before
  // being moved; otherwise the foot would shift too.
  const Path flame = Swayed(kTongues, 3.5, 28)
                         .Stretched(1, 1 + Swing(0.08, lag + 0.3))
                         .Scaled(height / 28)
                         .Moved(base);
  canvas_.Outlined(flame, colour, (height > 20 ? kPieceLine : kDetailLine) * weight_);
  Fill(flame.Scaled(0.68, base), Mix(Lighter(colour, 0.4), kLemon, colour.r > 0.9 ? 0.7 : 0));
  Fill(flame.Scaled(0.36, base), Lighter(colour, 0.88));
}

Path Dots(std::initializer_list<Dot> dots) {
  Path path;
  for (const auto& [x, y, radius] : dots) path += Circle({x, y}, radius);
  return path;
}

Path Bone(Point from, Point to, double width) {
  // Sets the knobs 0.55 of the width off the middle line. With a radius of 0.7 they overlap, and a
  // bone 4 wide has ends 10 across.
  const Point along = (to - from) * (0.55 * width / Length(to - from)),
              across = {-along.y, along.x};
  Path bone = Taper({from, to}, width, width);
  for (Point end : {from, to})
    bone += Circle(end + across, 0.7 * width) + Circle(end - across, 0.7 * width);
  return bone;
}

Path Leaf(Point stalk, double length, double degrees) {
  static const Path kUnit("M 0 0 C .2 -.38 .7 -.36 1 0 C .7 .36 .2 .38 0 0 Z");
  return kUnit.Scaled(length).Turned(degrees).Moved(stalk);
}

}  // namespace assets::creatures
