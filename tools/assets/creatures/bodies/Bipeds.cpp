/*
 * Supplies the bodies that stand on two legs, and an empty one for a head on its own. The simpler
 * ones share a helper for their anchors and a torso or gown between a far and a near arm; the
 * bulkier ones and the shambling one set their own anchors and paint their own arms. In all of
 * them the paint order gives the depth, from the far arm through legs and trunk to the near arm.
 * Motion comes from pen.Swing, with lags to keep the limbs from moving as one.
 */
#include "creatures/bodies/Bodies.h"
#include "creatures/bodies/Limbs.h"

namespace assets::creatures {
namespace {

constexpr Point kUsualHead = {0, -40};

// Built on the first call and shared by the bodies that use it, so a change here alters them all.
const Path& Torso() {
  static const Path kShape("M -9 -28 L 9 -28 C 16 -14 14 -6 0 -6 C -14 -6 -16 -14 -9 -28 Z");
  return kShape;
}

Body Biped(Colour skin, Drawing draw) {
  return {.gait = Gait::kWalk,
          .skin = skin,
          .head = kUsualHead,
          .back = {0, -24},
          .draw = std::move(draw)};
}

// An arm held out in front, with the hand hanging limp.
void ReachingArm(Pen& pen, Point shoulder, Colour sleeve, Colour skin, double lag) {
  // Moves the origin to the shoulder and tilts everything painted until the function returns, so
  // the arm swings as one stiff piece. The coordinates below are relative to the shoulder.
  const auto scope = pen.At(shoulder, 1, pen.Swing(9, lag) - 2);
  pen.Solid(Taper({{4, 0}, {19, 0}}, 4.5, 4.5) + Taper({{19, 0}, {22, 1}, {23, 5}}, 5.5, 3) +
                Taper({{18, 1}, {18, 4.5}}, 2.5, 2.2),
            skin);
  // Painted after the skin, which starts at x = 4, so that the torn cuff ending between 8 and 11
  // covers the join.
  pen.Solid(Path("M 0 -3.6 L 10 -3.6 L 8 -1 L 11 1 L 9 3.8 L 0 3.8 Q -5 0 0 -3.6 Z"), sleeve);
}

}  // namespace

Body Tot(Colour skin, Colour belly) {
  return Biped(skin, [=](Pen& pen) {
    FarArm(pen, skin, skin);
    Legs(pen, skin, Darker(skin, 0.2));
    pen.Marked(Torso(), skin, Ellipse({2.5, -14}, 7.5, 7), belly);
    NearArm(pen, skin, skin);
  });
}

Body Robed(Colour skin, Colour robe, Colour trim) {
  return Biped(skin, [=](Pen& pen) {
    FarArm(pen, robe, skin, 7.5);
    // The gown hangs down from y = 0 while it is swayed and only then moves up to the shoulders at
    // -28. Moving it first would change the heights that the sway works on.
    const Path gown =
        pen.Swayed(Path("M -9 0 L 9 0 Q 14 14 18 26 Q 0 31 -20 26 Q -13 14 -9 0 Z"), 2.5, 28)
            .Moved({0, -28});
    pen.Marked(gown, robe,
               Taper({{-24, -3.5}, {0, -1}, {24, -3.5}}, 5, 5) + Rect({1, -28, 3.5, 28}), trim);
    NearArm(pen, robe, skin, 7.5);
  });
}

Body Suited(Colour skin, Colour coat, Colour trim) {
  return Biped(skin, [=](Pen& pen) {
    FarArm(pen, coat, skin);
    Legs(pen, Darker(coat, 0.3), trim);
    pen.Marked(Torso(), coat, Rect({-16, -13, 32, 3.2}) + Dots({{3, -20, 1.3}, {3, -16, 1.3}}),
               trim);
    pen.Flat(RoundedRect({0.5, -13.5, 5, 4.2}, 1), kGold);
    NearArm(pen, coat, skin);
  });
}

Body Ribs(Colour bone) {
  return Biped(bone, [=](Pen& pen) {
    FarArm(pen, bone, bone, 3);
    Legs(pen, bone, bone, 6, 11, 3);
    pen.Solid(Heart({0, -10}, 6).Stretched(1.2, 0.7, {0, -10}), bone);
    pen.Rod(Path("M 0 -26 L 0 -11 M -9 -22 Q 0 -19 9 -22 M -8 -17.5 Q 0 -14.5 8 -17.5"), bone, 2.6);
    NearArm(pen, bone, bone, 3);
  });
}

Body Wrapped(Colour linen) {
  return Biped(linen, [=](Pen& pen) {
    // The loose end of the bandage: its root stays under the torso while the tip swings further
    // than the middle and a quarter cycle apart from it, like a whip.
    pen.Limb({{-8, -13}, {-17, pen.Swing(2) - 10}, {-26, pen.Swing(3, 0.25) - 14}}, 4, 3, linen);
    FarArm(pen, linen, linen);
    Legs(pen, linen, linen);
    pen.Solid(Torso(), linen);
    pen.Stroke(Path("M -11 -21 L 12 -17 L -12 -13 L 9 -9"), Darker(linen, 0.45), 1.1);
    NearArm(pen, linen, linen);
  });
}

Body Brute(Colour skin, Colour belly) {
  const auto draw = [=](Pen& pen) {
    // This arm keeps still, and the hand anchor below is a fixed point beside its fist. Move one
    // and the other has to follow.
    pen.Solid(Taper({{13, -32}, {23, -27}, {28, -22}}, 11, 9) + Circle({28, -22}, 6),
              Darker(skin, 0.12));
    Legs(pen, skin, Darker(skin, 0.2), 9, 12, 9);
    pen.Marked(Path("M 0 -42 C 26 -42 22 -7 0 -7 C -22 -7 -26 -42 0 -42 Z"), skin,
               Ellipse({3, -19}, 11, 10), belly);
    // Worked out once, so that the arm, the fist and the finger lines stay together as it swings.
    const Point fist = {pen.Swing(2.5) - 23, -14};
    pen.Solid(Taper({{-14, -32}, {-22, -25}, fist}, 11, 10) + Circle(fist, 6.5), skin);
    pen.Ink(Path("M -2 2.5 L -2 5.5 M 1.8 2.5 L 1.8 5.5").Moved(fist), 1);
  };
  return {.gait = Gait::kWalk,
          .skin = skin,
          .head = {3, -44},
          .head_scale = 0.9,
          .back = {0, -32},
          .rump = {-15, -13},
          .hand = {29, -22},
          .draw = draw};
}

Body Shambler(Colour skin, Colour shirt, Colour trousers) {
  const auto draw = [=](Pen& pen) {
    ReachingArm(pen, {5, -30}, Darker(shirt, 0.2), Darker(skin, 0.15), 0.5);
    // The hips are at y = -17, just above the highest notch of the torn hem at -16, so the shirt
    // painted next covers the leg tops.
    Legs(pen, trousers, kBark, 5.5, 17, 7);
    pen.Marked(
        Path("M -9 -37 L 10 -37 L 12 -15 L 8 -12 L 5 -16 L 1 -11 L -3 -15 L -8 -11 L -13 -15 Z"),
        shirt, Rect({-10, -22, 6, 5}), Darker(shirt, 0.35));
    ReachingArm(pen, {-4, -26}, shirt, skin, 0);
  };
  return {.gait = Gait::kWalk,
          .skin = skin,
          .head = {2, -50},
          .back = {-3, -32},
          .hand = {24, -27},
          .draw = draw};
}

Body Hulk(Colour skin, Colour shirt, Colour trousers) {
  const auto draw = [=](Pen& pen) {
    pen.Solid(Taper({{13, -40}, {23, -32}, {28, -26}}, 11, 9) + Circle({28, -26}, 6),
              Darker(skin, 0.15));
    Legs(pen, trousers, kBark, 9, 15, 11);
    const Path trunk(
        "M -2 -55 C 18 -55 24 -34 21 -22 C 19 -7 -18 -7 -21 -22 C -26 -36 -22 -55 -2 -55 Z");
    pen.Marked(trunk, skin, Rect({-26, -15, 52, 8}), trousers);
    {
      // Cuts the shirt to the trunk, since its path is a rough slab from x = -30 to 30 with only
      // the torn hem drawn with care. The braces end the cut before the near arm, which reaches
      // past the trunk and would lose its outer part.
      const auto inside = pen.canvas().Inside(trunk);
      pen.Solid(Path("M -30 -60 L 30 -60 L 30 -28 L 17 -25 L 13 -29 L 8 -24 L 2 -28 L -3 -23 L "
                     "-9 -26 L -16 -20 L -30 -24 Z"),
                shirt);
    }
    pen.Stitches({2, -20}, {15, -19});
    const Point fist = {pen.Swing(2.5) - 20, -17};
    pen.Solid(Taper({{-15, -40}, {-23, -30}, fist}, 12, 11) + Circle(fist, 7.5), skin);
    // The sleeve has to come after the arm to cover the shoulder.
    pen.Solid(Path("M -26 -37 C -26 -52 -7 -52 -7 -38 L -11 -34 L -14 -37 L -18 -33 L -21 -37 Z"),
              shirt);
    pen.Stitches({-27, -29}, {-19, -27});
    pen.Ink(Path("M -2.5 3 L -2.5 6.5 M 2 3 L 2 6.5").Moved(fist), 0.9);
  };
  return {.gait = Gait::kWalk,
          .skin = skin,
          .head = {8, -52},
          .head_scale = 0.78,
          .back = {-4, -42},
          .hand = {29, -26},
          .draw = draw};
}

// Supplies anchors and a gait only. The drawing is a function that does nothing, not an unset one,
// so it can be called like that of any other body.
Body Bodiless(Gait gait) {
  return {.gait = gait,
          .skin = kBone,
          .head = {0, -23},
          .head_scale = 1.15,
          .back = {0, -22},
          .draw = [](Pen&) {}};
}

}  // namespace assets::creatures
