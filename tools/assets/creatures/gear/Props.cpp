/*
 * Draws what a creature holds, with the fist at the origin and the prop rising towards negative y.
 * Most go through OnShaft, which paints the shaft, moves the origin to its top and then runs the
 * drawing it was given. Such a drawing therefore measures from the top of the shaft and not from
 * the hand. Club and Torch paint straight from the fist.
 */
#include "creatures/gear/Gear.h"

namespace assets::creatures {
namespace {

// Something on the end of a shaft that rises `length` above the fist; `draw` starts from its top.
Gear OnShaft(Colour shaft, double length, Drawing draw) {
  return {Slot::kHand, [=](Pen& pen) {
            // The shaft also runs below the fist by 0.4 of its length: for 20 it goes from y = 8
            // to y = -20.
            pen.Rod(Line({{0, 0.4 * length}, {0, -length}}), shaft, 2.4);
            const auto top = pen.At({0, -length});
            draw(pen);
          }};
}

}  // namespace

Gear Sceptre(Colour jewel) {
  return OnShaft(kGold, 18, [=](Pen& pen) {
    pen.Ball({0, -4}, 5, jewel);
    pen.Gloss({-1.2, -5.5}, 1.6);
    pen.Flat(RoundedRect({-4, 0, 8, 2.8}, 1.4), kGold);
  });
}

Gear Staff(Colour light) {
  return OnShaft(kWood, 24, [=](Pen& pen) {
    pen.Rod(Arc({0, -6}, 6, 0, 180), kWood, 2.2);
    pen.Flame({0, -2}, 16, light);
  });
}

Gear Trident(Colour colour) {
  return OnShaft(colour, 26, [=](Pen& pen) {
    // The path holds the left half and the middle prong; Paired adds the mirrored half.
    pen.Solid(Path("M -1.3 4 Q -8 3 -7.5 -5 L -9.5 -5 L -6.5 -11 L -3.5 -5 L -5 -5 Q -5 0 -1.3 0 L "
                   "-1.3 -8 L -3 -8 L 0 -15 L 0 4 Z")
                  .Paired(),
              colour);
  });
}

Gear Scythe() {
  return OnShaft(kWood, 42, [](Pen& pen) {
    pen.Solid(Path("M 3 -3 C -10 -12 -28 -8 -35 3 C -22 -3 -10 -1 3 4 Z"), kSteel);
    pen.Flat(Circle({0, 0}, 2.4), kGold);
  });
}

Gear Sword() {
  // The short shaft is the grip. The blade's point, at -27 from its top, is thus 32 above the
  // fist.
  return OnShaft(kBark, 5, [](Pen& pen) {
    pen.Marked(Path("M -3 0 L -3.6 -21 L 0 -27 L 3.6 -21 L 3 0 Z"), kSteel, Rect({-4, -28, 4, 28}),
               kWhite);
    pen.Flat(RoundedRect({-7, -1.5, 14, 3}, 1.5), kGold);
  });
}

Gear Club(Colour colour) {
  return {Slot::kHand, [=](Pen& pen) {
            // The spikes are stars behind the club, whose body covers all but their tips.
            pen.Flat(Star({0, -21}, 10.5, 5, 7) + Star({0, -12}, 8, 3, 4), kCream);
            pen.Limb({{0, 5}, {0, -9}, {0, -21}}, 3.5, 12.5, colour);
          }};
}

Gear Mallet(Colour colour) {
  return OnShaft(kWood, 22, [=](Pen& pen) {
    pen.Marked(RoundedRect({-9, -11, 18, 13}, 3), colour, Rect({4, -12, 2.2, 15}).Paired(),
               Darker(colour, 0.35));
  });
}

Gear Broom() {
  return OnShaft(kWood, 17, [](Pen& pen) {
    pen.Solid(Path("M -3 0 Q -9 -7 -7 -17 L -3 -14 L 0 -19 L 3 -14 L 7 -17 Q 9 -7 3 0 Z"), kGold);
    pen.Flat(RoundedRect({-4, -2, 8, 3}, 1), kRed);
  });
}

Gear Shovel() {
  return OnShaft(kWood, 20, [](Pen& pen) {
    pen.Solid(Path("M -6 0 L -6 -8 Q -5 -14 0 -16 Q 5 -14 6 -8 L 6 0 Z"), kSteel);
  });
}

Gear HeartWand() {
  return OnShaft(kGold, 15, [](Pen& pen) { pen.Solid(Heart({0, -4}, 7 + pen.Swing(0.8)), kRed); });
}

Gear Maraca(Colour colour) {
  return OnShaft(kSand, 8, [=](Pen& pen) {
    pen.Marked(Ellipse({0, -5}, 5, 6), colour, Rect({-6, -6.5, 12, 2.6}), kRed);
  });
}

Gear Torch(Colour flame) {
  return {Slot::kHand, [=](Pen& pen) { pen.Flame({1, -4}, 17, flame); }};
}

}  // namespace assets::creatures
