/*
 * Supplies the bodies of things that fly, dangle or creep on thin legs. Each public function
 * returns fixed anchors with a closure that paints the moving parts around a still main shape.
 * Feet, tentacles, wings and legs start inside that shape and are painted before it, so their
 * roots stay hidden however far they swing.
 */
#include "creatures/bodies/Bodies.h"
#include "creatures/bodies/Limbs.h"

namespace assets::creatures {
namespace {

void DanglingFeet(Pen& pen, Colour colour, double top) {
  // Both feet share one lag and swing together. For Puff they run from y = -10 to -3, and the
  // ball, whose edge is near -7.5 there, hides their tops.
  for (double x : {-6, 6})
    pen.Limb({{x, top}, {x - 1 + pen.Swing(1.5, 0.3), top + 7}}, 4, 4, colour);
}

}  // namespace

Body Puff(Colour colour) {
  const auto draw = [=](Pen& pen) {
    DanglingFeet(pen, Darker(colour), -10);
    pen.Marked(Circle({0, -25}, 18.5) + Path("M -6 -41 L -4 -48 L 0 -44 L 4 -48 L 6 -41 Z"), colour,
               Ellipse({2, -6}, 11, 6), Lighter(colour, 0.5));
  };
  return {.gait = Gait::kHover,
          .skin = colour,
          .head = {0, -26},
          .head_scale = 0.92,
          .back = {0, -24},
          .draw = draw};
}

Body Orb(Colour colour) {
  const auto draw = [=](Pen& pen) {
    for (double x : {-9, 0, 9}) {
      // Spreads the three tentacles over lags of -0.225, 0 and 0.225. Within each, the tip swings
      // further than the middle and a quarter cycle apart from it, which bends the tentacle.
      const double lag = x / 40;
      pen.Limb({{x, -20},
                {1.2 * x + pen.Swing(2, lag), -10},
                {1.4 * x + pen.Swing(3, lag + 0.25), std::abs(x) / -3}},
               7, 2.5, Darker(colour, 0.15));
    }
    pen.Ball({0, -34}, 19, colour);
  };
  return {.gait = Gait::kHover,
          .skin = colour,
          .head = {-2, -33},
          .head_scale = 1.08,
          .back = {0, -36},
          .draw = draw};
}

Body Bird(Colour colour, Colour breast) {
  const auto draw = [=](Pen& pen) {
    Legs(pen, kGold, kGold, 7, 10, 2.5);
    for (double side : {-1, 1}) {
      // Drawn with its root near the origin so that it turns about the shoulder. The mirroring by
      // side comes after the turn, so both wings beat up and down together.
      const Path wing = Path("M 0 -3 C 12 -5 17 6 16 17 Q 12 17 10 13 Q 8 18 4 14 Q -2 12 0 -3 Z")
                            .Turned(pen.Swing(18) - 16);
      pen.Solid(wing.Stretched(side, 1).Moved({side * 15, -28}), Darker(colour, 0.2));
    }
    pen.Marked(Path("M 0 -51 C 16 -51 21 -42 21 -28 C 21 -12 14 -6 0 -6 C -14 -6 -21 -12 "
                    "-21 -28 C -21 -42 -16 -51 0 -51 Z"),
               colour, Ellipse({2, -11}, 13, 11), breast);
    pen.Stroke(Path("M -5 -16 Q -3 -12 -1 -16 M 4 -16 Q 6 -12 8 -16 M 0 -11 Q 2 -7.5 4 -11"),
               Darker(colour, 0.2), 1.2);
  };
  return {.gait = Gait::kWaddle,
          .skin = colour,
          .head = {0, -34},
          .hat_height = 15,
          .rump = {-14, -14},
          .hand = {27, -20},
          .draw = draw};
}

Body Spider(Colour colour) {
  const auto draw = [=](Pen& pen) {
    pen.Marked(Circle({-7, -36}, 16), Darker(colour, 0.2), Heart({-9, -43}, 5.5), kPink);
    for (double side : {-1, 1}) {
      // Counts down so that the highest, widest leg is painted first and the lower ones overlap
      // it.
      for (int leg = 2; leg >= 0; --leg) {
        const double lift = pen.Swing(2, 0.33 * leg + 0.25 * side);
        // Knee and foot share one lift while the hip stays fixed. On the right, leg 2 has its knee
        // at {30, lift - 33} and its foot at {35, lift - 9}; leg 0 has them at {21, lift - 16} and
        // {20, lift - 4}.
        const Point knee = {side * (21 + 4.5 * leg), lift - 16 - 8.5 * leg};
        const Point foot = {side * (20 + 7.5 * leg), lift - 4 - 2.5 * leg};
        pen.Rod(Curve({{side * 12, -14.0 - 4 * leg}, knee, foot}), colour, 3.2);
        pen.Flat(Circle(foot, 2.4), kPink);
      }
    }
    pen.Solid(Ellipse({1, -20}, 19, 15.5), colour);
  };
  return {
      .gait = Gait::kSway, .skin = colour, .head = {0, -23.5}, .head_scale = 0.88, .draw = draw};
}

Body Bug(Colour colour, Colour belly) {
  const auto draw = [=](Pen& pen) {
    // The pivot at {-4, -18} lies on the rim of the ball painted last, 8.5 from its centre, so the
    // joint stays closed as the abdomen swings.
    const Path abdomen = Ellipse({-12, -14}, 17, 12.5).Turned(pen.Swing(7, 0.2) - 25, {-4, -18});
    pen.Marked(abdomen, belly,
               Taper({{-9, -32}, {-5, -14}, {3, -4}}, 3.5, 3.5) +
                   Taper({{-19, -27}, {-14, -10}, {-6, 1}}, 3, 3),
               kBark);
    pen.Gloss({-22, -12}, 2.6);
    pen.Rod(Path("M 6 -16 L 7 -8 L 10 -7 M 11 -18 L 14 -12 L 17 -12"), colour, 2);
    pen.Ball({4, -21}, 8.5, colour);
  };
  return {.gait = Gait::kHover,
          .skin = colour,
          .head = {7, -35},
          .head_scale = 0.85,
          .back = {-4, -28},
          .hand = {22, -16},
          .draw = draw};
}

Body Book(Colour colour) {
  const auto draw = [=](Pen& pen) {
    pen.Flat(Path("M 4 -8 L 11 -8 L 11 4 L 7.5 1 L 4 4 Z").Turned(pen.Swing(14, 0.3), {7, -8}),
             kGold);
    pen.Solid(RoundedRect({-19, -46, 40, 42}, 4), Darker(colour, 0.3));
    pen.Flat(RoundedRect({-15, -46, 35, 39}, 2), kCream);
    // Ends at x = 18 and y = -11, short of the pages at 20 and -7 and the back cover at 21 and -4,
    // so those show as thin edges to the right and below.
    const Path cover = RoundedRect({-20, -51, 38, 40}, 4);
    pen.Marked(cover, colour, Dots({{18, -51, 8}, {18, -11, 8}}), kGold);
    pen.Solid(RoundedRect({-21, -51, 6, 45}, 3), Darker(colour, 0.2));
    pen.Stroke(Path("M -20 -44 L -16 -44 M -20 -14 L -16 -14"), kGold, 2);
  };
  return {.gait = Gait::kHover,
          .skin = colour,
          .head = {0, -29},
          .head_scale = 0.92,
          .hat_height = 22,
          .back = {0, -30},
          .draw = draw};
}

}  // namespace assets::creatures
