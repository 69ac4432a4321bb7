/*
 * Supplies the bodies of built and mineral things. Each function returns fixed anchors with a
 * closure that captures its colours by value and paints back to front. Several closures make one
 * outline and reuse it scaled, turned or mirrored, so an edit to that outline shows in more than
 * one place. For bodies that carry the face on their front, the head anchor lies within the
 * outline instead of above it.
 */
#include "creatures/bodies/Bodies.h"
#include "creatures/bodies/Limbs.h"

namespace assets::creatures {

Body Headstone(Colour colour) {
  const auto draw = [=](Pen& pen) {
    Legs(pen, colour, colour, 9);
    Flippers(pen, colour, {18, -19});
    pen.Marked(Path("M -19 -9 L -19 -33 C -19 -57 19 -57 19 -33 L 19 -9 Z"), colour,
               Dots({{-15, -45, 7}, {-7, -50, 6}, {-19, -37, 4}, {18, -12, 5}}), kMoss);
    pen.Ink(Path("M 10 -48 L 7 -43 L 11 -41 L 9 -37"), 1.1);
    // Covers the foot of the slab, whose lower edge is at y = -9, with a plinth from -12 to -5.5.
    pen.Solid(RoundedRect({-22, -12, 44, 6.5}, 2), Darker(colour, 0.15));
  };
  return {.gait = Gait::kWaddle,
          .skin = colour,
          .head = {0, -27},
          .head_scale = 0.92,
          .hat_height = 23,
          .hand = {27, -20},
          .draw = draw};
}

Body Coffin(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // One outline serves as the lid, the box and the wine-coloured lining. The lid leans about a
    // point near its foot and goes first, so the box hides most of it.
    const Path casket =
        Polygon({{-11, -62}, {11, -62}, {20, -44}, {12, -6}, {-12, -6}, {-20, -44}}, 2.5);
    Legs(pen, kBone, kBone, 6, 10, 3);
    pen.Solid(casket.Turned(pen.Swing(4) - 20, {-12, -8}).Moved({-5, -1}), Darker(colour, 0.12));
    pen.Stroke(Path("M -31 -47 L -25 -30 M -34 -39 L -24 -43"), kGold, 2.4);
    pen.Solid(casket.Moved({3, 0}), colour);
    pen.Flat(casket.Stretched(0.78, 0.86, {0, -35}).Moved({3, 0}), kWine);
    pen.Rod(Path("M 3 -28 L 3 -13 M -3 -22 Q 3 -20 9 -22 M -2 -17 Q 3 -15 8 -17"), kBone, 2);
    // Shared by the end of the arm and the ball, so the hand stays attached as it waves.
    const Point hand = {28, pen.Swing(4) - 33};
    pen.Rod(Line({{10, -25}, {22, -25}, hand}), kBone, 2.4);
    pen.Ball(hand, 3.4, kBone);
  };
  return {.gait = Gait::kWaddle, .skin = kBone, .head = {2, -41}, .head_scale = 0.72, .draw = draw};
}

Body Chest(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // Tall enough for both halves of the chest, so the straps on the lid and on the base line up.
    const Path bands = Rect({17, -60, 5, 60}).Paired();
    Path teeth;
    // Makes five teeth, each 8 wide, from x = -20 to 20 and pointing down. The negative vertical
    // stretch below flips the same row to stand on the base, 5.6 high instead of 7.
    for (double x = -20; x < 20; x += 8) teeth += Polygon({{x, 0}, {x + 8, 0}, {x + 4, 7}}, 1);
    pen.Flat(Rect({-22, -36, 44, 20}), Darker(kWine, 0.55));
    pen.Flat(Dots({{-14, -19, 4.5}, {-7, -21, 4.5}, {0, -19, 4}}), kGold);
    pen.Flat(teeth.Stretched(1, -0.8).Moved({0, -17}) + teeth.Moved({0, pen.Swing(1.5) - 35}),
             kWhite);
    pen.Marked(RoundedRect({-25, -17, 50, 17}, 3), colour, bands, kGold);
    pen.Flat(Circle({-3, -9}, 3.6), kGold);
    pen.Limb({{7, -21}, {13, -17}, {14 + pen.Swing(2, 0.2), -8}}, 7, 8.5, kPink);
    pen.Marked(Path("M -25 -34 C -27 -52 -18 -54 0 -54 C 18 -54 27 -52 25 -34 Z"), colour, bands,
               kGold);
  };
  return {.gait = Gait::kHop, .skin = colour, .head = {-1, -43}, .head_scale = 0.95, .draw = draw};
}

Body Snowman(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // Mirrored first and turned after, so both arms tilt as one piece and one rises while the
    // other sinks. Turned first, they would rise together.
    pen.Rod(Path("M 14 -20 L 30 -28 M 24 -25 L 26 -33").Paired().Turned(pen.Swing(7), {0, -20}),
            kWood, 2.2);
    pen.Solid(Ellipse({0, -15}, 20, 15), colour);
    pen.Fill(Dots({{4, -15, 1.9}, {4, -8, 1.9}}), kInk);
  };
  return {.gait = Gait::kWaddle,
          .skin = kWood,
          .head = {0, -40},
          .head_scale = 0.85,
          .hand = {28, -25},
          .draw = draw};
}

Body Clockwork(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // Fakes a turning key by changing the height of its two lobes about y = -20, midway between
    // them. The base of 0.75 is larger than the swing of 0.4, which keeps the factor above zero.
    const Path key = Dots({{-25, -24, 4.2}, {-25, -16, 4.2}})
                         .Stretched(1, 0.75 + pen.Swing(0.4, 0.75), {0, -20});
    pen.Solid(key + Rect({-24, -21.5, 14, 3}), kGold);
    FarArm(pen, kSteel, colour, 4);
    Legs(pen, kSteel, colour, 7, 11, 4);
    pen.Solid(RoundedRect({-13, -28, 27, 20}, 5), colour);
    // The wheel has eight teeth, so 45 degrees is one tooth: at the end of a cycle it looks as it
    // did at the start, and the loop shows no jump.
    pen.Flat(Star({3, -17.5}, 6.5, 4.4, 8, 0.8).Turned(45 * pen.Cycle(), {3, -17.5}), kGold);
    pen.Fill(Circle({3, -17.5}, 1.8), kInk);
    NearArm(pen, kSteel, colour, 4);
  };
  return {.gait = Gait::kWalk, .skin = kSteel, .head = {1, -43}, .head_scale = 0.92, .draw = draw};
}

Body Stove(Colour colour) {
  const auto draw = [=](Pen& pen) {
    pen.Flame({-17, -58}, 14, kPumpkin);
    pen.Rod(Path("M -8 -44 Q -17 -46 -17 -56"), kStone, 7);
    pen.Solid(RoundedRect({-23, -59, 12, 4}, 1.5), kSteel);
    Legs(pen, kStone, kStone, 13);
    Flippers(pen, kStone, {22, -24}, 7);
    pen.Solid(Path("M -14 -48 L 16 -48 C 29 -32 28 -7 14 -7 L -14 -7 C -28 -7 -28 -32 -14 -48 Z"),
              colour);
    pen.Solid(RoundedRect({-15, -52, 34, 5.5}, 2.5), kGold);
    const Path grate("M -13 -27 Q 2 -24 17 -27 C 18 -7 -14 -7 -13 -27 Z");
    pen.Flat(grate, Darker(kWine, 0.5));
    // Stays in force to the end of the closure, so it trims the teeth as well as the flames. The
    // flames start at y = -9, below the grate's lowest edge at -12, and are cut off there. Paint
    // anything meant to show outside the grate before this line.
    const auto inside = pen.canvas().Inside(grate);
    // Dividing x by 20 gives lags of -0.3, 0.5 and 0.1, so the flames do not flicker in step.
    for (double x : {-6, 10, 2}) pen.Flame({x, -9}, 16, kGold, x / 20);
    pen.Flat(
        Path("M -11 -28 L -8 -21 L -5 -28 L -1 -28 L 2 -20 L 5 -28 L 9 -28 L 12 -21 L 15 -28 Z"),
        kWhite);
  };
  return {
      .gait = Gait::kWaddle, .skin = kSlate, .head = {-1, -36}, .head_scale = 0.95, .draw = draw};
}

Body Geode(Colour colour) {
  const auto draw = [=](Pen& pen) {
    const Path gem =
        Polygon({{-15, -50}, {15, -50}, {25, -36}, {16, -16}, {0, 0}, {-16, -16}, {-25, -36}}, 1.5);
    const Path facets = Path("M 15 -50 L 10 -42 L 26 -36 Z M 17 -16 L 6 -15 L 0 1 Z").Paired();
    for (double side : {-1, 1}) {
      // The sign of the side makes one chip rise while the other sinks and tilts them opposite
      // ways. The scope ends with each pass, so the main gem is not moved.
      const auto chip = pen.At({side * 29, pen.Swing(3 * side) - 10}, 1, side * 20);
      pen.Marked(gem.Stretched(0.2, 0.28), colour, Rect({-6, -15, 6, 16}), Lighter(colour, 0.5));
    }
    pen.Marked(gem, colour, facets, Lighter(colour, 0.5));
    pen.Fill(Sparkle({-15, -42}, 4.5 + pen.Swing(1.5)), kWhite);
  };
  return {.gait = Gait::kHover,
          .skin = colour,
          .head = {-1, -32},
          .head_scale = 0.92,
          .hat_height = 19,
          .draw = draw};
}

Body Golem(Colour rock, Colour core) {
  const auto draw = [=](Pen& pen) {
    const Path boulder = Polygon({{-8, -7}, {2, -10}, {9, -4}, {8, 7}, {-2, 9}, {-9, 4}}, 2.5);
    // The right side goes first because it is the far one. The lags come out as 0.5 and 0, as in
    // Legs, and a box 12 high centred on y = -6 rests on the ground.
    for (double side : {1, -1})
      pen.Solid(
          RoundedRect(BoxAround(Point{side * 9, -6} + Step(pen, 0.25 + 0.25 * side), 13, 12), 3),
          Darker(rock, 0.2));
    pen.Solid(Polygon({{-21, -40}, {21, -40}, {20, -24}, {12, -9}, {-12, -9}, {-20, -24}}, 4),
              rock);
    pen.Stroke(
        Path("M 2 -22 L -6 -25 L -12 -22 M 2 -22 L 9 -18 L 12 -21 M 2 -22 L -1 -15 L -5 -13"), core,
        1.5);
    pen.Glow({2, -22}, 11, core);
    pen.Flat(Star({2, -22}, 5.5, 3.6, 4), Lighter(core));
    // The same boulder makes the small joint, the fist and the shoulder. The shoulder comes last
    // so that it overlaps the arm.
    for (double side : {1, -1}) {
      pen.Solid(boulder.Scaled(0.6).Moved({side * 26, -26}), Darker(rock, 0.2));
      pen.Solid(boulder.Turned(40 * side).Moved({side * 27, pen.Swing(2.5 * side) - 15}), rock);
      pen.Solid(boulder.Scaled(0.92).Moved({side * 22, -36}), Lighter(rock, 0.12));
    }
  };
  return {.gait = Gait::kWalk,
          .skin = rock,
          .head = {2, -46},
          .head_scale = 0.8,
          .back = {0, -38},
          .hand = {29, -17},
          .draw = draw};
}

}  // namespace assets::creatures
