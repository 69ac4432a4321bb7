/*
 * Builds panel surfaces by stacking rounded shapes: a plate lays a face over a slightly larger
 * rim, each with its own gradient, while a well lays its colour, shifted down, over a darker copy
 * of itself.
 */
#include "interface/Plates.h"

#include "kit/Shapes.h"

namespace assets {

void Plate(Canvas& canvas, Box box, Colour face, Colour rim, double corner) {
  constexpr double kRim = 3;
  const Box outer = box.Inset(kOutline), inner = outer.Inset(kRim);
  canvas.Outlined(RoundedRect(outer, corner), Vertical(outer, Lighter(rim, 0.2), Darker(rim, 0.2)));
  canvas.Outlined(RoundedRect(inner, corner - kRim), Vertical(inner, face, Darker(face, 0.12)), 0.8,
                  Darker(rim, 0.5));
}

void Parchment(Canvas& canvas, Box box) { Plate(canvas, box, kCream, kSand); }

void Well(Canvas& canvas, Box box, Colour colour) {
  const Path hollow = RoundedRect(box, kCorner);
  canvas.Fill(hollow.Moved({0, 1.2}), kWhite.Alpha(0.25));
  canvas.Fill(hollow, Darker(colour, 0.4));
  // Without this clip the copy moved down by 2.2 would spill past the bottom edge.
  const auto inside = canvas.Inside(hollow);
  canvas.Fill(hollow.Moved({0, 2.2}), colour);
}

void Stud(Canvas& canvas, Point at, double radius) {
  canvas.Solid(Circle(at, radius), kGold, {.outline = 1.2, .shadow = 1.6, .highlight = 1.6});
}

}  // namespace assets
