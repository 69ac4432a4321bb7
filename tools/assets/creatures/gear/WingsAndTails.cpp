/*
 * Draws wings, back crystals and tails for the back and tail slots. Wings takes the drawing of a
 * single right wing and runs it twice, moved to each shoulder, mirrored for the left and turned by
 * the beat. The tails are drawn once and run to the left, since the creature faces right; they
 * start near the origin, where they join the body.
 */
#include "creatures/gear/Gear.h"

namespace assets::creatures {
namespace {

// `draw` paints the right wing from its root; both are then set beating.
Gear Wings(Drawing draw) {
  return {Slot::kBack, [=](Pen& pen) {
            for (double side : {-1, 1}) {
              const auto scope = pen.At({side * 10, 0});
              pen.canvas().Scale(side, 1);
              // The turn has to follow the mirroring. In this order one angle lifts both wings
              // together; the other way round, one would rise while the other fell.
              pen.canvas().Turn(pen.Swing(15, 0.05));
              draw(pen);
            }
          }};
}

}  // namespace

Gear BatWings(Colour colour, Colour membrane) {
  // Membrane first, then its veins, then the arm bone along the upper edge, over the ends of the
  // veins.
  return Wings([=](Pen& pen) {
    pen.Solid(Path("M 0 -2 L 14 -21 Q 27 -17 30 -2 Q 24 -6 21 2 Q 15 -2 12 6 Q 6 2 0 8 Z"),
              membrane);
    pen.Stroke(Path("M 14 -20 Q 20 -10 21 0 M 14 -20 L 12 4"), Darker(membrane, 0.35), 1.1);
    pen.Rod(Path("M 0 -2 L 14 -21 Q 27 -17 30 -3"), colour, 2.2);
  });
}

Gear FeatherWings(Colour colour) {
  return Wings([=](Pen& pen) {
    pen.Solid(
        Path("M 0 0 C 4 -14 18 -14 27 -22 Q 31 -13 23 -9 Q 29 -3 19 -1 Q 22 6 12 5 Q 6 10 0 5 Z"),
        colour);
    pen.Stroke(Path("M 23 -9 L 15 -6 M 19 -1 L 11 -1"), Darker(colour, 0.35), 1.1);
  });
}

Gear MothWings(Colour colour, Colour spots) {
  return Wings([=](Pen& pen) {
    // The hind wing goes first so that the fore wing overlaps it.
    pen.Marked(Path("M 0 0 C 24 -2 26 20 13 19 Q 2 17 0 0 Z"), Darker(colour, 0.12),
               Circle({14, 11}, 3), spots);
    pen.Marked(Path("M -2 0 C 0 -22 28 -30 28 -13 C 28 0 12 5 -2 0 Z"), colour,
               Circle({18, -12}, 5.6), spots);
    pen.Fill(Circle({18, -12}, 2.6), Darker(colour, 0.5));
  });
}

Gear Shards(Colour colour) {
  return {Slot::kBack, [=](Pen& pen) {
            // Places a hat cluster at each side, tilted outwards by 22 degrees. Just its drawing
            // is used, so the slot that counts is the back slot given above.
            for (double side : {-1, 1})
              Crystals(colour).At({side * 23, -4}, 1.05, side * 22).draw(pen);
          }};
}

Gear ArrowTail(Colour colour) {
  return {Slot::kTail, [=](Pen& pen) {
            pen.Solid(Taper({{2, 0}, {-10, 3}, {-18, -1}, {-20, -8}}, 3.6, 2.4) +
                          Polygon({{-26, -7}, {-21, -18}, {-14, -8}}, 1.2),
                      colour);
          }};
}

Gear ThinTail(Colour colour) {
  return {Slot::kTail, [=](Pen& pen) {
            pen.Limb({{2, 0}, {-9, -1}, {-14, -9}, {-12, -18}, {-17, -24}}, 5.5, 3.5, colour);
          }};
}

Gear BushyTail(Colour colour, Colour tip) {
  return {Slot::kTail, [=](Pen& pen) {
            pen.Marked(
                Path("M 3 2 C -16 6 -24 -10 -19 -27 C -6 -22 3 -14 3 2 Z"), colour,
                Path("M -26 -10 L -17 -14 L -14 -11 L -12 -16 L -7 -15 L -4 -30 L -26 -32 Z"), tip);
          }};
}

Gear TuftedTail(Colour colour, Colour tuft) {
  return {Slot::kTail, [=](Pen& pen) {
            pen.Limb({{2, 0}, {-6, -3}, {-8, -11}}, 4, 3, colour);
            pen.Solid(Dots({{-10, -13, 3.6}, {-6, -14, 3.6}, {-8.5, -17, 3.6}}), tuft);
          }};
}

Gear DragonTail(Colour colour, Colour spikes) {
  return {Slot::kTail, [=](Pen& pen) {
            // The spikes come before the limb, which covers their bases.
            pen.Flat(Path("M -3 -5 L -8 -11 L -10 -2 Z M -10 -2 L -13 -9 L -16 -3 Z"), spikes);
            pen.Solid(Leaf({-21, -6}, 12, -115), spikes);
            pen.Limb({{4, -1}, {-8, 2}, {-17, 0}, {-22, -8}}, 13, 3, colour);
          }};
}

}  // namespace assets::creatures
