/*
 * Supplies the bodies of animals and dragons. Each public function returns a Body that pairs fixed
 * anchor points, such as the head and back, with a closure that paints the body when handed a pen.
 * The closures capture by value because they run after the function that made them has returned.
 * Up is negative y, with the ground at 0, and what is painted later lies on top. The anchors do
 * not follow the drawing, so a changed outline needs its anchors changed by hand.
 */
#include "creatures/bodies/Bodies.h"
#include "creatures/bodies/Limbs.h"

namespace assets::creatures {
namespace {

// Diagonal pairs step together. The far pair is drawn before the trunk and the near pair after.
void LegPair(Pen& pen, Colour colour, double length, double width, bool near) {
  for (double end : {-1, 1}) {
    // With length 17 the near paws rest around x = -18 and 2 and the far ones around -12 and 8,
    // six units further forward, so that the near legs do not hide them.
    const double x = -6 + end * (length - 7) + (near ? -2 : 4);
    // The near front and far rear paws get lag 0, the other two 0.5. The rest height matches the
    // paw's half height of 2.6, so a lowered paw touches y = 0.
    const Point paw = Point{x, -2.6} + Step(pen, (end > 0) == near ? 0 : 0.5);
    pen.Solid(Taper({{x, -12}, paw}, width + 1, width) +
                  Ellipse(paw + Point{1.2, 0}, width / 2 + 1.4, 2.6),
              near ? colour : Darker(colour));
  }
}

// Derives the anchors from the length. The trunk in FourLegs runs from x = -6 - length to length -
// 6, so the head sits at its front end and the rump 3 units in from its rear.
Body Quadruped(Colour skin, double length, Drawing draw) {
  return {.gait = Gait::kWalk,
          .skin = skin,
          .head = {length - 6, -31},
          .head_scale = 0.9,
          .back = {-9, -24},
          .rump = {-3 - length, -19},
          .draw = std::move(draw)};
}

}  // namespace

Body FourLegs(Colour colour, Colour belly, double length) {
  return Quadruped(colour, length, [=](Pen& pen) {
    LegPair(pen, colour, length, 5.5, false);
    LegPair(pen, colour, length, 5.5, true);
    pen.Marked(
        RoundedRect({-6 - length, -28, 2 * length, 20}, 10), colour,
        Ellipse({-2, -8}, length - 3, 5) + Dots({{-1 - length, -25, 4}, {7 - length, -23, 2}}),
        belly);
  });
}

Body FourBones(Colour bone) {
  constexpr double kLength = 18;
  return Quadruped(bone, kLength, [=](Pen& pen) {
    LegPair(pen, bone, kLength, 2.6, false);
    pen.Rod(Path("M -21 -20 Q -8 -26 8 -23 M -11 -23 Q -14 -17 -10 -13 M -5 -24 Q -8 -16 -4 -11 M "
                 "1 -24 Q -2 -16 2 -11"),
            bone, 2.8);
    LegPair(pen, bone, kLength, 2.6, true);
    // Painted last to cover the top of the near rear leg, which starts at {-19, -12}; this ellipse
    // reaches down to y = -11.5.
    pen.Solid(Ellipse({-19, -17}, 4.5, 5.5), bone);
  });
}

// Nothing in this drawing swings, so any movement has to come from outside it, such as from the
// gait. Hoarder reuses the drawing.
Body Seated(Colour colour, Colour belly) {
  const auto draw = [=](Pen& pen) {
    pen.Marked(Path("M -7 -26 L 10 -26 C 17 -12 17 0 4 0 L -9 0 C -20 0 -17 -16 -7 -26 Z"), colour,
               Ellipse({5, -13}, 6.5, 9), belly);
    pen.Stroke(Path("M -11 -13 Q -3 -13 -4 -4"), Darker(colour, 0.5), 1.2);
    for (double x : {11.0, 2.5, -8.0}) pen.Solid(Ellipse({x, -2.6}, 4.4, 3), belly);
  };
  return {.gait = Gait::kHop,
          .skin = colour,
          .head = {2, -35},
          .back = {-2, -20},
          .rump = {-12, -8},
          .hand = {22, -13},
          .draw = draw};
}

Body Toad(Colour colour) {
  const auto draw = [=](Pen& pen) {
    pen.Solid(Ellipse({21, -10}, 8, 10).Turned(25, {21, -10}).Paired(), Darker(colour, 0.12));
    pen.Marked(Ellipse({1, -20}, 24, 18) + Dots({{-7, -36, 10}, {13, -36, 10}}), colour,
               Ellipse({3, -7}, 15 + pen.Swing(1.5), 10 + pen.Swing(1.5)), kCream);
    pen.Fill(Dots({{-17, -24, 2}, {-19, -17, 1.4}, {-14, -16, 1.1}}), Darker(colour));
    pen.Ink(Path("M -10 -23 Q 3 -15 17 -23"), 1.7);
    for (double x : {-22, -8, 13, 25})
      pen.Solid(Dots({{x - 3, -2.4, 2.4}, {x, -3, 2.8}, {x + 3, -2.4, 2.4}}), colour);
  };
  return {.gait = Gait::kHop,
          .skin = colour,
          .head = {-1, -35},
          .head_scale = 1.25,
          .hat_height = 7,
          .hand = {29, -16},
          .draw = draw};
}

Body Hatchling(Colour spots) {
  const auto draw = [=](Pen& pen) {
    Legs(pen, spots, spots, 8);
    pen.Solid(Ellipse({0, -24}, 13, 9), spots);
    pen.Marked(Path("M -20 -27 L -13 -20 L -7 -25 L 0 -18 L 7 -24 L 13 -19 L 20 -26 C 22 "
                    "-10 12 -4 0 -4 C -12 -4 -22 -10 -20 -27 Z"),
               kCream, Dots({{-12, -12, 3.6}, {3, -10, 2.4}, {14, -12, 3}}), spots);
  };
  return {.gait = Gait::kWaddle,
          .skin = spots,
          .head = {0, -39},
          .head_scale = 0.92,
          .back = {0, -27},
          .rump = {-15, -11},
          .draw = draw};
}

Body Drake(Colour colour, Colour belly) {
  const auto draw = [=](Pen& pen) {
    pen.Limb({{10, -25}, {21, pen.Swing(1.5) - 22}}, 6, 5, Darker(colour, 0.15));
    Legs(pen, colour, colour, 9, 12, 9);
    pen.Marked(Path("M -6 -36 L 11 -36 C 22 -18 20 -5 0 -5 C -22 -5 -19 -22 -6 -36 Z"), colour,
               Ellipse({7, -17}, 9.5, 14), belly);
    pen.Stroke(
        Path("M -1 -22 Q 7 -20 15 -23 M -2 -16.5 Q 7 -14.5 16 -17.5 M -1 -11 Q 6 -9 13 -11.5"),
        Darker(belly, 0.3), 1);
    // Lags the far arm by half a cycle, so the two arms do not move as one.
    pen.Limb({{-8, -24}, {-6, -19}, {-1, pen.Swing(1.5, 0.5) - 18}}, 6, 5, colour);
  };
  return {.gait = Gait::kWalk,
          .skin = colour,
          .head = {4, -45},
          .head_scale = 0.88,
          .back = {-3, -27},
          .rump = {-12, -12},
          .hand = {24, -21},
          .draw = draw};
}

Body Serpent(Colour colour, Colour belly) {
  const auto draw = [=](Pen& pen) {
    const double ripple = pen.Swing(2, 0.2);
    // The tail tip and the bend two points before it move against each other: a ripple of 2 lowers
    // the tip to y = -22 and raises the bend to -11.
    const Points spine = {{9, -36},   {11, -24},         {14, -13},
                          {4, -7},    {-8, -13},         {-16, -10 - ripple / 2},
                          {-26, -12}, {-27, ripple - 24}};
    // The flame and the star are placed by the last spine point and by index 4, so adding or
    // removing points can shift them. The body goes over both and hides where they join.
    pen.Flame(spine.back() + Point{0, 2}, 17, kRed);
    pen.Flat(Star(spine[4] + Point{-1, -6}, 8, 4, 3, 1), kRed);
    pen.Marked(Taper(spine, 19, 6), colour,
               Taper({{18, -34}, {19, -23}, {20, -10}, {5, 0}, {-9, -5}}, 10, 6), belly);
  };
  return {.gait = Gait::kSway,
          .skin = colour,
          .head = {12, -42},
          .head_scale = 0.9,
          .back = {2, -28},
          .draw = draw};
}

Body Hydra(Colour colour, Colour belly) {
  const auto draw = [=](Pen& pen) {
    Legs(pen, colour, colour, 10, 10, 9);
    pen.Marked(Ellipse({0, -16}, 19, 12) + Taper({{0, -20}, {-1, -32}, {0, -46}}, 15, 11), colour,
               Ellipse({3, -12}, 11, 9) + Taper({{3, -20}, {2, -32}, {3, -46}}, 7, 5), belly);
  };
  return {.gait = Gait::kWalk,
          .skin = colour,
          .head = {0, -52},
          .head_scale = 0.68,
          .back = {0, -20},
          .rump = {-14, -10},
          .draw = draw};
}

Body Hoarder(Colour colour, Colour belly) {
  const Body seated = Seated(colour, belly);
  const auto draw = [=](Pen& pen) {
    pen.Solid(Path("M -34 0 Q -28 -15 0 -15 Q 28 -15 34 0 Z"), kPumpkin);
    // The height follows the slope of the heap: x = 20 gives y = -8 and x = 28 gives -4, alike on
    // both sides.
    for (double x : {-28, 28, -20, 20})
      pen.Flat(Ellipse({x, std::abs(x) / 2 - 18}, 4.6, 3.4), kLemon);
    {
      // Shifts and shrinks Seated's drawing until the closing brace, so that the coins after it
      // are not moved too. The anchors below allow for this by hand: Seated's head at {2, -35}
      // lands at about {1, -40}. Change the two together.
      const auto raised = pen.At({-1, -7}, 0.95);
      seated.draw(pen);
    }
    for (double x : {-22, -13, -4, 5, 14, 23}) pen.Flat(Ellipse({x, -2.5}, 4.6, 3.2), kGold);
    pen.Flat(Star({-16, -7}, 5, 3.6, 2), kRed);
    pen.Flat(Star({19, -6}, 5, 3.6, 2), kSky);
  };
  return {.gait = Gait::kSway,
          .skin = colour,
          .head = {0, -40},
          .head_scale = 0.95,
          .back = {0, -27},
          .rump = {-12, -14},
          .draw = draw};
}

}  // namespace assets::creatures
