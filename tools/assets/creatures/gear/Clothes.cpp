#include "creatures/gear/Gear.h"

namespace assets::creatures {

Gear Scarf(Colour colour) {
  return {
      Slot::kNeck, [=](Pen& pen) {
        pen.Limb({{-9, 2}, {-19, 3 + pen.Swing(1.5)}, {-28, 2 + pen.Swing(3, 0.25)}}, 5, 7, colour);
        pen.Limb({{-13, 0}, {0, 3.5}, {13, 0}}, 7, 7, colour);
      }};
}

Gear Ruff(Colour colour) {
  return {Slot::kNeck, [=](Pen& pen) {
            for (double x : {-14, 16, -7, 9, 1})
              pen.Ball({x, 3.5 - std::abs(x - 1) / 4}, 4.4, colour);
          }};
}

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
            pen.Marked(Path("M 0 2 L 14 0 Q 22 -10 29 -23 Q 14 -22 0 -14 Z").Paired(), colour,
                       Path("M 0 2 L 12 -2 L 24 -19 L 0 -12 Z").Paired(), Darker(colour, 0.35));
            const Path cloth = pen.Swayed(
                Path("M -12 -4 L 12 -4 Q 22 8 24 21 Q 0 25 -33 21 Q -26 4 -12 -4 Z"), 3, 22);
            pen.Marked(cloth, colour, Rect({-40, 18, 80, 8}), kGold);
          }};
}

}  // namespace assets::creatures
