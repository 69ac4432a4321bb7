/*
 * Builds ghosts, flames and enchanted objects. Each function returns a Body with its anchors and a
 * draw lambda that owns copies of the colours. Parts are painted from back to front, and moving
 * parts are either swayed as paths or drawn under a pen scope that turns or clips what follows.
 * Such a scope is a named local, and its effect lasts until that local is destroyed, so where it
 * is declared decides which strokes it touches.
 */
#include "creatures/bodies/Bodies.h"
#include "creatures/bodies/Limbs.h"

namespace assets::creatures {

Body Sheet(Colour colour) {
  const auto draw = [=](Pen& pen) {
    Flippers(pen, colour, {18, -22}, 7.5);
    // The outline is written with its top near y 0 and its hem near 50, then swayed, and only then
    // lifted by 51. Lifting it first would hand Swayed different coordinates.
    const Path sheet(
        "M -21 18 C -21 -8 21 -8 21 18 C 21 30 22 40 24 47 Q 19 53 13 46 Q 7 55 0 47 Q -7 "
        "55 -13 46 Q -20 53 -26 46 C -22 38 -21 30 -21 18 Z");
    pen.Solid(pen.Swayed(sheet, 3, 50).Moved({0, -51}), colour);
  };
  return {.gait = Gait::kHover,
          .skin = colour,
          .head = {0, -33},
          .hat_height = 17,
          .back = {0, -28},
          .hand = {28, -24},
          .draw = draw};
}

Body Spectre(Colour colour) {
  const auto draw = [=](Pen& pen) {
    Flippers(pen, colour, {16, -23}, 7);
    const Path wraith(
        "M -20 18 C -20 -6 21 -6 21 18 C 21 42 6 54 -12 53 Q -24 52 -29 42 C -20 46 -15 42 "
        "-17 34 Q -20 26 -20 18 Z");
    // As in Sheet, the sway comes before the lift, here with a stronger 4 for the trailing tail.
    pen.Solid(pen.Swayed(wraith, 4, 50).Moved({0, -54}), colour);
  };
  return {.gait = Gait::kHover,
          .skin = colour,
          .head = {0, -37},
          .hat_height = 15,
          .back = {-2, -28},
          .hand = {26, -23},
          .draw = draw};
}

Body Wisp(Colour colour) {
  const auto draw = [=](Pen& pen) {
    pen.Flame({0, 0}, 60, colour);
    // The small flames sit at different heights, y -19 on the right and -33 on the left. They bob
    // in opposite directions and get different phases, so they do not flicker as a matched pair.
    for (double side : {-1, 1})
      pen.Flame({side * 29, pen.Swing(3 * side) - 26 + 7 * side}, 13, colour, 0.3 * side);
  };
  return {
      .gait = Gait::kHover, .skin = colour, .head = {-1, -19.5}, .head_scale = 0.92, .draw = draw};
}

Body Teapot(Colour colour) {
  const auto draw = [=](Pen& pen) {
    pen.Rod(Path("M -17 -31 C -36 -38 -36 -12 -18 -12"), colour, 4);
    pen.Limb({{17, -15}, {26, -21}, {30, -33}}, 11, 5.5, colour);
    // The steam grows and shrinks between 0.7 and 1.1 of its size about a point 5 above the end of
    // the spout, so it stays near the opening.
    pen.Solid(Dots({{30, -43, 3.5}, {27, -48, 4.5}, {32, -52, 4}})
                  .Scaled(0.9 + pen.Swing(0.2), {30, -38}),
              kWhite);
    pen.Solid(RoundedRect({-13, -6, 26, 6}, 3), kGold);
    pen.Marked(Ellipse({0, -21}, 22, 18), colour,
               Dots({{-17, -28, 2}, {-18, -18, 1.6}, {-12, -9, 2}, {17, -9, 2}}), kWhite);
    // The origin moves to the lid's left edge, which acts as the hinge. Subtracting 7 keeps the
    // angle between -14 and 0, so the lid lifts at its right end but does not sink into the pot.
    // The knob and the lid below use these local coordinates.
    const auto lid = pen.At({-13, -37}, 1, pen.Swing(7, 0.2) - 7);
    pen.Ball({13, -11}, 3.2, kGold);
    pen.Solid(Path("M 0 0 C 3 -11 23 -11 26 0 Q 13 3 0 0 Z"), kCream);
  };
  return {
      .gait = Gait::kWaddle, .skin = colour, .head = {-1, -21}, .head_scale = 0.92, .draw = draw};
}

Body PaperLantern(Colour colour) {
  const auto draw = [=](Pen& pen) {
    pen.Rod(Arc({0, -54}, 6.5, 180, 360), kGold, 1.8);
    pen.Limb({{0, -9}, {pen.Swing(3, 0.3), -1}}, 2, 5.5, kRed);
    const Path paper = Ellipse({0, -31}, 22, 21);
    pen.Solid(paper, colour);
    {
      // The clip keeps glow and ribs on the paper. The braces end it before the caps and the side
      // flame, which lie partly or wholly outside the paper and would be cut off.
      const auto inside = pen.canvas().Inside(paper);
      pen.Glow({2, -29}, 22, kLemon);
      // Five ribs are drawn, at y -46, -39, -32, -25 and -18; the next would be -11, which fails
      // the test.
      for (double y = -46; y < -12; y += 7)
        pen.Stroke(Curve({{-23, y - 1}, {0, y + 2}, {23, y - 1}}), Darker(colour).Alpha(0.45), 1);
    }
    // The caps cover the ends of the paper at y -52 and -10, along with the feet of the handle and
    // the root of the tassel, so they must come after all of these.
    for (double y : {-55, -13}) pen.Solid(RoundedRect({-11, y, 22, 5.5}, 2), kWine);
    pen.Flame({-29, pen.Swing(3) - 33}, 13, kSky);
  };
  return {
      .gait = Gait::kHover, .skin = colour, .head = {-1, -32}, .head_scale = 1.05, .draw = draw};
}

Body Umbrella(Colour colour) {
  const auto draw = [=](Pen& pen) {
    pen.Rod(Path("M 0 -20 L 0 -6 C 0 1 10 1 10 -6"), kSand, 3.6);
    pen.Limb({{0, -52}, {0, -60}}, 4, 2.5, kGold);
    // The canopy widens and narrows by 6 percent about x 0, so the shaft stays in its middle. It
    // is painted over the shaft's top at y -20 and the foot of the spike.
    const Path canopy = Path(
                            "M 0 -54 C 16 -52 27 -38 30 -19 Q 23 -24 17 -17 Q 8 -22 0 -16 "
                            "Q -8 -22 -17 -17 Q -23 -24 -30 -19 C -27 -38 -16 -52 0 -54 Z")
                            .Stretched(1 + pen.Swing(0.06, 0.2), 1);
    pen.Marked(canopy, colour, Path("M 0 -55 Q 17 -42 17 -15 L 36 -15 L 30 -55 Z").Paired(),
               Lighter(colour, 0.4));
  };
  return {.gait = Gait::kHop, .skin = colour, .head = {-2, -33}, .head_scale = 0.9, .draw = draw};
}

Body Genie(Colour colour) {
  const auto draw = [=](Pen& pen) {
    pen.Rod(Circle({-22, -8}, 3.6), kPumpkin, 2);
    pen.Solid(Path("M -20 -10 L -2 -10 Q 4 -9 9 -13 Q 6 -3 -5 -2 L -3 0 L -16 0 L -14 -2 Q "
                   "-21 -4 -20 -10 Z"),
              kPumpkin);
    // Only the third point swings. The chest and the thin end at the lamp's spout stay fixed, so
    // the smoke bends without coming loose from either.
    pen.Limb({{3, -30}, {7, -22}, {15 + pen.Swing(2), -16}, {9, -12}}, 22, 2, colour);
    for (double side : {-1, 1}) {
      // The figure is centred on x 3, not 0, so the fists are at 27 and -21. They move up and down
      // in opposition.
      const Point fist = {3 + side * 24, pen.Swing(3 * side) - 35};
      pen.Limb({{3 + side * 9, -28}, {3 + side * 19, -27}, fist}, 6, 5, colour);
      pen.Ball(fist, 3.8, colour);
    }
    pen.Flat(Taper({{0, -21}, {7, -20}, {14, -24}}, 3.5, 3.5), kMagenta);
  };
  return {.gait = Gait::kSway, .skin = colour, .head = {3, -45}, .head_scale = 0.85, .draw = draw};
}

Body CloudRider(Colour skin) {
  const auto draw = [=](Pen& pen) {
    pen.Flat(
        Path("M 2 -8 L -5 1 L -1 1 L -3 8 L 6 -2 L 2 -2 L 6 -8 Z").Moved({pen.Swing(2, 0.3), 0}),
        kLemon);
    Flippers(pen, skin, {15, -21}, 8);
    pen.Solid(Ellipse({0, -19}, 16, 12), skin);
    // The puffs cover the lower part of the body and the top of the bolt, so the rider seems to
    // sit in the cloud and the bolt can slide sideways without showing its end.
    pen.Solid(
        Dots({{-26, -9, 6}, {-16, -11, 8}, {-4, -9, 7}, {8, -10, 7.5}, {19, -10, 7}, {28, -8, 5}}),
        kSteel);
    pen.Stroke(Arc({-16, -10}, 3.4, 0, 260) + Arc({9, -9}, 3, 0, 260), kStone, 1.2);
  };
  return {.gait = Gait::kHover,
          .skin = skin,
          .head = {0, -39},
          .head_scale = 0.95,
          .hand = {26, -24},
          .draw = draw};
}

}  // namespace assets::creatures
