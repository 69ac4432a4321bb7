/*
 * Builds plant creatures that stand on legs, roots or a pot. Each function returns a Body with its
 * anchors and a draw lambda that holds copies of the colours. No outline here is swayed: trunks
 * and bulbs keep their shape, and the movement comes from swinging leaves and arms or from the
 * shared Legs and Flippers. Limbs are painted before the trunk, which then covers their roots.
 */
#include "creatures/bodies/Bodies.h"
#include "creatures/bodies/Limbs.h"

namespace assets::creatures {

Body Stalk(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // The legs reach the default hip of 11 while the body comes down to y -5, so the body covers
    // the tops of the legs. Raising its lower edge past the hip would leave a gap.
    Legs(pen, colour, colour, 8);
    Flippers(pen, colour, {15, -14}, 5);
    pen.Solid(Path("M -14 -38 L 14 -38 C 20 -22 23 -5 0 -5 C -23 -5 -20 -22 -14 -38 Z"), colour);
  };
  return {.gait = Gait::kWaddle,
          .skin = colour,
          .head = {-0.5, -22},
          .head_scale = 0.86,
          .hat_height = 12,
          .hand = {25, -16},
          .draw = draw};
}

Body Bulb(Colour colour, Colour stripes) {
  const auto draw = [=](Pen& pen) {
    Legs(pen, stripes, stripes, 7, 11, 4);
    Flippers(pen, colour, {19, -19}, 4.5);
    // The neck narrows to 3 on either side at y -49, and the stripes below are drawn to follow
    // this outline, so they have to be adjusted with it.
    const Path bulb(
        "M 0 -6 C -28 -6 -28 -34 -9 -41 Q -4 -43 -3 -49 L 3 -49 Q 4 -43 9 -41 C 28 -34 28 "
        "-6 0 -6 Z");
    pen.Solid(bulb, colour);
    pen.Stroke(Path("M -4 -42 C -18 -34 -21 -20 -13 -11 M 0 -43 L -1 -35 M 4 -42 Q 9 -39 12 -34"),
               stripes, 1.3);
  };
  return {.gait = Gait::kWalk,
          .skin = colour,
          .head = {0, -23},
          .head_scale = 0.95,
          .hat_height = 23,
          .back = {-3, -27},
          .hand = {28, -20},
          .draw = draw};
}

Body Potted(Colour pot) {
  const auto draw = [=](Pen& pen) {
    pen.Limb({{0, -14}, {-4, -24}, {0, -36}}, 5, 5, kGreen);
    // The swing is added on the left and subtracted on the right, so the leaves rise and fall
    // together. At +12 they point to 212 and -27 degrees, which is 32 and 27 degrees above level;
    // at -12 they are only 8 and 3 above.
    pen.Solid(Leaf({-3, -18}, 21, 200 + pen.Swing(12)), kGreen);
    pen.Solid(Leaf({0, -18}, 21, -15 - pen.Swing(12)), kGreen);
    // The pot comes after the stem, whose root at y -14 is hidden by the rim from -17 to -11. The
    // rim in turn covers the pot's upper edge at -13.
    pen.Solid(Polygon({{-13, -13}, {13, -13}, {10, 0}, {-10, 0}}, 2), pot);
    pen.Solid(RoundedRect({-15, -17, 30, 6}, 2), Lighter(pot, 0.15));
  };
  // The skin is the plant's green and not the pot's colour. The stem stops at y -36 and the head
  // is anchored above it at -47, so this body paints nothing behind the face.
  return {.gait = Gait::kSway, .skin = kGreen, .head = {1, -47}, .head_scale = 0.9, .draw = draw};
}

Body Gourd(Colour colour) {
  const auto draw = [=](Pen& pen) {
    Legs(pen, kGreen, kBark, 9, 12, 4);
    pen.Rod(Path("M -2 -47 C -10 -58 -22 -54 -18 -49 C -15 -46 -12 -53 -22 -57"), kLime, 1.4);
    pen.Limb({{0, -44}, {1, -52}, {6, -56}}, 8, 5, kMoss);
    pen.Solid(Ellipse({13, -27}, 15, 18).Paired(), Darker(colour, 0.1));
    const Path front = Ellipse({1, -27}, 17, 20);
    pen.Solid(Ellipse({13, -27}, 15, 18).Paired() + front, colour);
    // The middle rib runs only from y -45 to -38, which leaves the area round the head anchor at y
    // -28 clear.
    pen.Stroke(
        Path("M -7 -44 C -21 -38 -21 -16 -8 -10 M 9 -44 C 22 -38 22 -16 10 -10 M 1 -45 L 1 -38"),
        Darker(colour, 0.3), 1.3);
  };
  return {
      .gait = Gait::kWalk, .skin = kGreen, .head = {-0.5, -28}, .head_scale = 1.15, .draw = draw};
}

Body Cactus(Colour colour) {
  const auto draw = [=](Pen& pen) {
    Legs(pen, colour, kWood, 7);
    for (double side : {-1, 1}) {
      // Multiplying the swing by the side makes the fists move against each other, one up while
      // the other is down. The same point ends the arm and carries the red shapes, so they cannot
      // drift apart.
      const Point fist = {side * 26, pen.Swing(4 * side) - 33};
      pen.Limb({{side * 12, -19}, {side * 23, -21}, fist}, 8, 8, colour);
      pen.Solid(Circle(fist, 6.5) + Circle(fist + Point{-side * 5, 3}, 2.8), kRed);
    }
    pen.Solid(RoundedRect({-16, -53, 32, 47}, 15), colour);
    // The spines stay above y -42 and below -18, leaving the middle of the trunk free for the face
    // at -32.
    pen.Stroke(Path("M -8 -18 L -8 -11 M 0 -17 L 0 -9 M 8 -18 L 8 -11 M -7 -47 L -8 -42 M "
                    "1 -49 L 1 -43"),
               Darker(colour, 0.35), 1.3);
    pen.Stroke(Path("M 13 -45 L 18 -49 M 15 -38 L 19 -40 M 14 -14 L 19 -12").Paired(), kCream, 1.3);
  };
  return {.gait = Gait::kWaddle,
          .skin = colour,
          .head = {-1, -32},
          .head_scale = 0.8,
          .hat_height = 21,
          .draw = draw};
}

Body Stump(Colour colour) {
  const auto draw = [=](Pen& pen) {
    for (double side : {-1, 1}) {
      const Point tip = {side * 29, pen.Swing(3 * side) - 34};
      // The angles mirror each other about straight up: -65 and 5 degrees on the right, -115 and
      // -185 on the left. The arm is painted afterwards, so its tip covers the point where the
      // leaves join.
      pen.Solid(Leaf(tip, 12, -90 + 25 * side) + Leaf(tip, 10, -90 + 95 * side), kLime);
      pen.Limb({{side * 15, -22}, {side * 25, -25}, tip}, 7, 3.5, colour);
    }
    pen.Solid(Path("M -18 -43 L 18 -43 C 17 -24 17 -10 27 -2 Q 20 2 12 -4 Q 8 2 2 0 Q -4 "
                   "-1 -7 -5 Q -16 3 -27 -1 C -17 -10 -17 -24 -18 -43 Z"),
              colour);
    pen.Stroke(Path("M -13 -36 L -13 -28 M -13 -16 L -15 -8 M -3 -11 L -2 -6 M 12 -13 L 14 -8"),
               Darker(colour, 0.45), 1.3);
    // The cut surface is centred on the trunk's upper edge at y -43 and is just as wide, 18 to
    // either side, so it closes the top of the trunk without a step.
    pen.Flat(Ellipse({0, -43}, 18, 5.5), kSand);
    pen.Stroke(Ellipse({0, -43}, 11, 3) + Ellipse({0, -43}, 4, 1), colour, 1);
  };
  return {.gait = Gait::kWaddle,
          .skin = colour,
          .head = {-0.5, -25},
          .head_scale = 0.92,
          .hat_height = 20,
          .draw = draw};
}

}  // namespace assets::creatures
