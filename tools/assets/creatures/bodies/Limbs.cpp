/*
 * Paints the legs and arms shared by many bodies, with the far limb of a pair first and darker
 * where the two overlap the trunk differently. Step drives the walking feet.
 */
#include "creatures/bodies/Limbs.h"

#include <algorithm>

namespace assets::creatures {

// The clamp keeps a foot on the ground for the part of the cycle in which the lagged swing is
// negative; otherwise it would sink below its rest height.
Point Step(const Pen& pen, double lag) {
  return {pen.Swing(3, lag), -std::max(0.0, pen.Swing(2.5, lag - 0.25))};
}

void Legs(Pen& pen, Colour leg, Colour foot, double spread, double hip, double width) {
  for (double side : {1, -1}) {
    const double shade = side > 0 ? 0.15 : 0;
    // The far foot gets lag 0.5 and the near one 0, half a cycle apart.
    const Point ankle = Point{side * spread, -3} + Step(pen, 0.25 + 0.25 * side);
    pen.Limb({{side * spread * 0.85, -hip}, ankle - Point{0, 0.25 * width}}, width, 0.9 * width,
             Darker(leg, shade));
    pen.Solid(Ellipse(ankle + Point{1.6, 0.2}, 2.6 + 0.45 * width, 2.9), Darker(foot, shade));
  }
}

void Flippers(Pen& pen, Colour colour, Point shoulder, double width) {
  for (double side : {-1, 1}) {
    const Point root = {side * shoulder.x, shoulder.y};
    pen.Limb({root, root + Point{side * 8, pen.Swing(3.5 * side, 0.1) - 3}}, width, 0.85 * width,
             colour);
  }
}

void NearArm(Pen& pen, Colour sleeve, Colour hand, double width) {
  // The angle swings about 140 degrees, which with y pointing down aims the arm back and
  // downwards, to about {-16.7, -14.6}.
  const Point shoulder = {-9, -21}, wrist = shoulder + Polar(10, 140 + pen.Swing(22));
  pen.Limb({shoulder, wrist}, width, width, sleeve);
  pen.Ball(wrist, 3.2, hand);
}

void FarArm(Pen& pen, Colour sleeve, Colour hand, double width) {
  pen.Limb({{8, -21}, {15, -17}, {21, -17}}, width, width, Darker(sleeve, 0.12));
  pen.Ball({23, -17}, 3.2, hand);
}

}  // namespace assets::creatures
