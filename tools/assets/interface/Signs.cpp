/*
 * Draws the button and status symbols around the origin. Many go through Sign, which gives them
 * one shared finish, or through InkedLine when they are made of strokes. Parts that should read as
 * one piece are added into a single path first, because the outline is stroked before the fill and
 * the fill then covers the seams inside. Parts in separate calls overlap in painting order.
 */
#include "interface/Emblems.h"
#include "kit/Motif.h"
#include "kit/Shapes.h"

namespace assets::emblem {
namespace {

void Sign(Canvas& canvas, const Path& shape, Colour colour = kCream) {
  canvas.Solid(shape, colour, {.outline = 1.7, .shadow = 0.55});
}

// Points up, its tip at y -18. Callers turn it clockwise: 90 degrees brings the tip to x 18,
// pointing right, and 180 makes it point down for the download cloud.
Path ArrowShape() {
  return Polygon({{0, -18}, {17, 2}, {7.5, 2}, {7.5, 16}, {-7.5, 16}, {-7.5, 2}, {-17, 2}}, 2);
}

void CloudWithArrow(Canvas& canvas, double degrees, Colour colour) {
  Sign(canvas, Circle({-2, -6}, 10) + Circle({8, -3}, 7) + RoundedRect({-18, -4, 36, 14}, 7));
  Sign(canvas, ArrowShape().Scaled(0.58).Turned(degrees).Moved({0, 7}), colour);
}

}  // namespace

void Cross(Canvas& canvas) {
  // One diagonal is enough: Paired mirrors it into the other.
  InkedLine(canvas, Line({{-11, -11}, {11, 11}}).Paired(), kCream, 8, 2.6);
}

void Tick(Canvas& canvas) { InkedLine(canvas, Line({{-13, 1}, {-4, 10}, {13, -10}}), kCream, 7); }

void Plus(Canvas& canvas) {
  InkedLine(canvas, Path("M -11 0 L 11 0 M 0 -11 L 0 11"), kLime, 9, 3.5);
}

void Done(Canvas& canvas) {
  Sign(canvas, Star({}, 18.5, 15.5, 12, 1.5), kGreen);
  Stamp(canvas, Tick, {}, 0.6);
}

void Forbidden(Canvas& canvas) {
  // The angles 225 and 45 lie opposite each other, so the bar is a diameter, and at radius 16 its
  // ends fall within the ring's stroke.
  InkedLine(canvas, Circle({}, 16.5) + Line({Polar(16, 225), Polar(16, 45)}), kRed, 3.4, 1.2);
}

void UpArrow(Canvas& canvas) { canvas.Solid(ArrowShape(), kLime, {.outline = 3}); }

void RightArrow(Canvas& canvas) { Sign(canvas, ArrowShape().Turned(90), kGold); }

void Gear(Canvas& canvas) {
  Path wheel = Circle({}, 13);
  for (int angle = 0; angle < 360; angle += 45) {
    // Each tooth reaches from 17.5 in to 9.5, well inside the wheel's radius of 13, so the curved
    // rim leaves no gap beneath it.
    wheel += RoundedRect({-3.6, -17.5, 7.2, 8}, 2).Turned(angle);
  }
  canvas.Solid(wheel, kCream, {.outline = 2.3, .shadow = 0.5});
  canvas.Fill(Circle({}, 6), kInk);
}

void Share(Canvas& canvas) {
  const Point from{-11, 0}, up{10, -11}, down{10, 11};
  canvas.Solid(Taper({from, up}, 4, 4) + Taper({from, down}, 4, 4) + Circle(from, 6.5) +
                   Circle(up, 6.5) + Circle(down, 6.5),
               kCream, {.outline = 2.3, .shadow = 0.3});
}

void Pause(Canvas& canvas) { Sign(canvas, RoundedRect({4, -14, 9, 28}, 3).Paired()); }

void Home(Canvas& canvas) {
  Sign(canvas, Rect({7, -15, 5, 10}), kStone);
  Sign(canvas, RoundedRect({-12, -4, 24, 20}, 2));
  // The roof comes after the chimney and walls to cover the foot of one and the top of the other.
  Sign(canvas, Path("M -18 0 Q -7 -6 -1 -18 Q 6 -6 18 0 Z"), kViolet);
  canvas.Outlined(Path("M -4 16 L -4 9 C -4 3 4 3 4 9 L 4 16 Z"), kGold, 1.2);
}

void Favourite(Canvas& canvas) {
  Sign(canvas, Star({0, 1.5}, 20, 10, 5, 2.5), kLemon);
  canvas.Fill(Ellipse({4, 0}, 1.4, 2).Paired(), kInk);
  canvas.Stroke(Arc({0, 3}, 3, 30, 150), kInk, 1.2);
}

void Gamepad(Canvas& canvas) {
  Sign(canvas, RoundedRect({-15, -11, 30, 17}, 7) + Taper({{10, -4}, {13, 7}}, 13, 10).Paired());
  canvas.Stroke(Path("M -12 -2.5 L -5 -2.5 M -8.5 -6 L -8.5 1"), kInk, 2.4);
  canvas.Outlined(Circle({6, -0.5}, 1.9), kViolet, 0.6);
  canvas.Outlined(Circle({10.5, -4.5}, 1.9), kPumpkin, 0.6);
}

void Speaker(Canvas& canvas) {
  Sign(canvas, Polygon({{-17, -6}, {-9, -6}, {2, -15}, {2, 15}, {-9, 6}, {-17, 6}}, 2));
  InkedLine(canvas, Arc({1, 0}, 8, -40, 40) + Arc({1, 0}, 15.5, -45, 45), kCream, 2.6, 1.5);
}

void Bell(Canvas& canvas) {
  Sign(canvas, Circle({0, 13}, 4) + Circle({0, -15}, 2.6), kPumpkin);
  Sign(canvas, Path("M -15 11 Q -16 8 -12 5 C -9 0 -13 -14 0 -14 C 13 -14 9 0 12 5 Q 16 8 15 11 Z"),
       kLemon);
}

void Upload(Canvas& canvas) { CloudWithArrow(canvas, 0, kLime); }

void Download(Canvas& canvas) { CloudWithArrow(canvas, 180, kSky); }

void Podium(Canvas& canvas) {
  Sign(canvas, RoundedRect({-17, 3, 12, 13}, 1.5) + RoundedRect({5, 7, 12, 9}, 1.5), kLilac);
  // The middle step overlaps each neighbour by 1 and is drawn over them, so no gap shows between
  // steps.
  Sign(canvas, RoundedRect({-6, -2, 12, 18}, 1.5));
  canvas.Stroke(Path("M -1.5 4 L .5 2.5 .5 11"), kInk, 1.6);
  Sign(canvas, Star({0, -11}, 8, 4, 5, 0.8), kLemon);
}

void Video(Canvas& canvas) {
  Sign(canvas, RoundedRect({-18, -14, 36, 28}, 5), kViolet);
  // x takes -13, -7, -1, 5 and 11, which makes five holes in each of the two rows.
  for (int x = -13; x <= 13; x += 6) {
    for (double y : {-12, 9}) canvas.Fill(RoundedRect({x - 1.0, y, 3.6, 2.6}, 0.8), kMidnight);
  }
  Sign(canvas, Polygon({{-4, -6}, {7, 0}, {-4, 6}}, 1.5));
}

void AdTag(Canvas& canvas) {
  canvas.Outlined(RoundedRect({-17.5, -10, 35, 20}, 6), kLemon);
  canvas.Stroke(Path("M -12 5.5 L -7 -5.5 -2 5.5 M -10 2.5 L -4 2.5 "
                     "M 3 -5.5 L 3 5.5 C 15 6.5 15 -6.5 3 -5.5"),
                kInk, 2.8);
}

void NoAds(Canvas& canvas) {
  canvas.Fill(Circle({}, 16), kCream);
  // At 0.72 the tag reaches about 12.6 to each side, within the ring's inner edge at 14.8. The
  // ring goes on last so that its bar crosses the tag.
  Stamp(canvas, AdTag, {}, 0.72);
  Forbidden(canvas);
}

}  // namespace assets::emblem
