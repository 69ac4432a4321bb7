/*
 * Makes things worn on the neck, back or front as Gear, each a slot and a draw lambda with its own
 * copy of the colour; coordinates are relative to the wearer's slot and not to the ground.
 */
#include "creatures/gear/Gear.h"

namespace assets::creatures {

Gear Scarf(Colour colour) {
  return {
      Slot::kNeck, [=](Pen& pen) {
        // The tail starts still and swings more towards its end, 1.5 and then 3 with a lag, so it
        // ripples. The band drawn next covers its start.
        pen.Limb({{-9, 2}, {-19, 3 + pen.Swing(1.5)}, {-28, 2 + pen.Swing(3, 0.25)}}, 5, 7, colour);
        pen.Limb({{-13, 0}, {0, 3.5}, {13, 0}}, 7, 7, colour);
      }};
}

Gear Ruff(Colour colour) {
  return {Slot::kNeck, [=](Pen& pen) {
            // The outer balls go first and the middle one last. Each hangs lower the nearer it is
            // to x 1: y -0.25 at 16, 1.5 at 9 and 3.5 at 1.
            for (double x : {-14, 16, -7, 9, 1})
              pen.Ball({x, 3.5 - std::abs(x - 1) / 4}, 4.4, colour);
          }};
}

// Only Bow's drawing is taken, moved and shrunk; its own slot is dropped in favour of the one
// given here.
Gear BowTie(Colour colour) { return {Slot::kOverFace, Bow(colour).At({3, 20}, 0.7).draw}; }

Gear Collar(Colour colour) {
  return {Slot::kNeck, [=](Pen& pen) {
            pen.Flat(
                Path("M -17 -3 L -22 3 L -13 2 Z M -11 3 L -11 10 L -5 4 Z M 0 5 L 3 11 L 6 4 Z"),
                kSteel);
            pen.Limb({{-16, -4}, {-4, 2.5}, {10, 1}}, 6, 6, colour);
          }};
}

Gear Cape(Colour colour) {
  return {Slot::kBack, [=](Pen& pen) {
            const Path cloth =
                pen.Swayed(Path("M -12 -6 L 12 -6 C 22 0 26 10 27 20 Q 20 16 14 22 L -10 22 Q -15 "
                                "16 -21 22 Q -25 16 -31 19 C -29 6 -22 -2 -12 -6 Z"),
                           3, 22);
            // The lining is made from the swayed cloth, so it moves along. It is narrower but
            // taller, which leaves a border at the sides and none at the hem.
            pen.Marked(cloth, colour, cloth.Stretched(0.8, 1.1), Darker(colour, 0.35));
            const Path collar = Path("M 0 0 L 15 -1 Q 24 -6 26 -18 Q 12 -19 0 -12 Z").Paired();
            pen.Marked(collar, colour, collar.Scaled(0.84, {0, -2}), Darker(colour, 0.35));
          }};
}

}  // namespace assets::creatures
