/*
 * Draws the heads, centred on the origin and looking to the right, which is why muzzles, noses and
 * teeth lie at positive x. Several share the Cranium outline, and shapes added to it with + become
 * one path and are painted as one silhouette. Each lambda works from back to front: parts that
 * should seem to come from behind, such as frills, ears or the roots of teeth, are painted before
 * what covers them. SideHeads goes further and calls the drawings of other gear to build whole
 * extra heads.
 */
#include "creatures/gear/Gear.h"

namespace assets::creatures {
namespace {

// The common skull shape, 40 wide and 34 high about the origin. Changing it alters the round,
// furry, wolf, dog, dragon and bandaged heads together, and the features placed on them use fixed
// coordinates that will not follow.
Path Cranium() {
  return Path(
      "M 0 -17 C 13 -17 20 -9 20 2 C 20 13 11 17 0 17 C -11 17 -20 13 -20 2 C -20 -9 -13 -17 0 -17 "
      "Z");
}

// The tuft starts at x = 17, inside the skull's edge at 20, so joining the two paths leaves no
// gap.
Path CheekTufts() { return Path("M 17 -4 L 24 2 L 20 4 L 24 9 L 13 14 Z").Paired(); }

}  // namespace

Gear RoundHead(Colour colour) {
  return {Slot::kHead, [=](Pen& pen) { pen.Solid(Cranium(), colour); }};
}

Gear FurryHead(Colour colour, Colour muzzle) {
  return {Slot::kHead, [=](Pen& pen) {
            pen.Marked(Cranium() + CheekTufts(), colour, Ellipse({3, 11}, 10, 7.5), muzzle);
            pen.Stroke(Path("M 3 -15 L 3 -10 M -2 -15 L -1.4 -11.5 M 8 -14.5 L 7.4 -11.5"),
                       Darker(colour, 0.3), 1.6);
          }};
}

Gear ShaggyHead(Colour fur, Colour skin) {
  return {
      Slot::kHead, [=](Pen& pen) {
        pen.Solid(Star({0, 0}, 24, 19, 13, 2).Stretched(1, 0.88), fur);
        pen.Flat(
            Path("M -13 -2 C -13 -11 -4 -11 3 -8 C 10 -11 18 -11 18 -2 C 20 19 -15 19 -13 -2 Z"),
            skin);
      }};
}

Gear WolfHead(Colour colour, Colour muzzle) {
  return {Slot::kHead, [=](Pen& pen) {
            pen.Marked(Cranium() + CheekTufts(), colour, Ellipse({2, 15}, 24, 9), muzzle);
            // The fangs come before the muzzle, which hides their roots and leaves the tips
            // showing below the lip.
            pen.Flat(Path("M 5 13 L 7 18.5 L 10 14 Z M 16 13 L 18 17.5 L 20.5 12 Z"), kWhite);
            pen.Solid(Path("M 0 9 C 4 3 18 4 26 3 C 29 14 8 17 0 9 Z"), muzzle);
            pen.Fill(Ellipse({24.5, 4.5}, 4, 3.1), kInk);
            pen.Fill(Circle({25, 3.4}, 0.9), kWhite);
          }};
}

Gear DogHead(Colour colour, Colour ears) {
  return {Slot::kHead, [=](Pen& pen) {
            pen.Solid(Cranium(), colour);
            pen.Stitches({-3, -12}, {8, -13});
            // The first point is fixed and the second swings, so the tongue wags from its root.
            // The muzzle, painted next, covers that root; the teeth come after the muzzle and lie
            // on top of it.
            pen.Flat(Taper({{13, 14}, {14 + pen.Swing(2, 0.3), 20}}, 6, 6.5), kPink);
            pen.Solid(Ellipse({14, 9.5}, 13, 6.5), Lighter(colour, 0.4));
            pen.Flat(Path("M 5 14 L 6.5 9.5 L 9 15 Z M 18 15.5 L 20.5 11 L 22 14.5 Z"), kWhite);
            pen.Fill(Ellipse({24, 5.6}, 4.2, 3.2), kInk);
            pen.Limb({{-12, -13}, {-19, -7}, {pen.Swing(3, 0.3) - 21, 5}}, 7, 10, ears);
          }};
}

Gear DragonHead(Colour colour) {
  return {Slot::kHead, [=](Pen& pen) {
            pen.Solid(Path("M -15 -3 L -27 -5 L -22 1 L -27 6 L -20 7 L -22 13 L -12 10 Z"),
                      Darker(colour, 0.2));
            // Skull, snout and nostril bump are joined before painting, so no outline runs between
            // them.
            pen.Marked(Cranium() + Ellipse({14, 8.5}, 15, 9) + Circle({22, 1.5}, 3.6), colour,
                       Ellipse({12, 19}, 18, 6.5), Lighter(colour, 0.5));
            pen.Flat(Path("M 7 12 L 9.4 16.4 L 11.6 12.6 Z M 19 12.4 L 21 15.6 L 22.6 11.8 Z"),
                     kWhite);
            // The mouth is part of the head itself, so SideHeads asks DrawFace for a hidden one.
            pen.Ink(Path("M 1 8.5 C 6 13.5 20 13 27 10.5"), 1.5);
            pen.Fill(Dots({{23, 3.6, 1.3}, {18.5, 6.4, 1.1}}), kInk);
          }};
}

Gear RockHead(Colour colour) {
  return {Slot::kHead, [=](Pen& pen) {
            pen.Solid(
                Polygon({{-15, -16}, {13, -17}, {21, -7}, {21, 12}, {13, 17}, {-14, 17}, {-20, 7}},
                        3.5),
                colour);
            pen.Ink(Path("M -9 -16 L -7 -11 L -11 -8"), 1.1);
          }};
}

Gear TinHead(Colour colour) {
  return {Slot::kHead, [=](Pen& pen) {
            // Rod and ball share this one point, so the aerial stays attached to its bulb as it
            // sways.
            const Point bulb = {pen.Swing(3, 0.3), -26};
            pen.Rod(Line({{0, -15}, bulb}), kSteel, 1.6);
            pen.Ball(bulb, 3.6, kRed);
            // The bar is wider than the head and painted before it, so just its ends stick out,
            // like ears.
            pen.Solid(RoundedRect({-25, -6, 50, 12}, 3), kGold);
            pen.Solid(RoundedRect({-20, -16, 41, 32}, 8), colour);
            pen.Flat(RoundedRect({-13, -10, 31, 22}, 7), Lighter(colour, 0.7));
          }};
}

Gear Skull(Colour bone) {
  return {Slot::kHead, [=](Pen& pen) {
            pen.Solid(Ellipse({0.5, -2.5}, 20, 15.5) + RoundedRect({-8, 4, 22, 13.5}, 4.5), bone);
            // Turns the heart upside down about its own centre to make the nose hole. Without the
            // pivot, the flip would be about the origin and carry it from y = 7 to y = -7.
            pen.Fill(Heart({3, 7}, 2.2).Stretched(1, -1, {3, 7}), kInk);
            pen.Ink(Path("M -2 13 L -2 17 M 3 13 L 3 17 M 8 13 L 8 17 M -10 -15 L -8 -11 L -11 -9"),
                    1.2);
          }};
}

Gear BandagedHead(Colour linen) {
  return {Slot::kHead, [=](Pen& pen) {
            // The two loose ends take the same swing and flutter together, 50 degrees apart. They
            // are painted before the skull, which covers the knot, and before the clip below,
            // which would cut them off.
            pen.Solid(Leaf({-15, -10}, 13, 215 + pen.Swing(12)) +
                          Leaf({-15, -10}, 11, 165 + pen.Swing(12)),
                      linen);
            pen.Solid(Cranium(), linen);
            // Limits what follows to the skull while this object lives, here to the end of the
            // drawing. The eye slit reaches x = 21, past the skull's edge at 20, and relies on
            // being trimmed.
            const auto inside = pen.canvas().Inside(Cranium());
            pen.Fill(Path("M -16 -3 Q 0 -11 21 -8 L 21 4 Q 0 9 -16 3 Z"), kNight);
            pen.Stroke(Path("M -20 -6 L 12 -17 M -8 -17 L 18 -11 M -20 5 L 14 15 M -12 15 L 20 7"),
                       Darker(linen, 0.45), 1.1);
          }};
}

Gear ZombieHead(Colour skin) {
  return {Slot::kHead, [=](Pen& pen) {
            pen.Ball({-19, 3}, 4, skin);
            pen.Marked(Path("M 0 -18 C 16 -18 21 -10 20 0 L 19 11 Q 18 18 8 18 L -6 18 Q -16 17 "
                            "-17 8 C -23 -6 -17 -18 0 -18 Z"),
                       skin, Ellipse({10.5, 1}, 8, 7) + Ellipse({-4.5, 1.5}, 5.6, 5.4),
                       Darker(skin, 0.22));
            pen.Stitches({-15, -6}, {-6, -13});
          }};
}

Gear Hood(Colour colour) {
  return {
      Slot::kHead, [=](Pen& pen) {
        pen.Solid(
            Path("M -21 6 C -22 -6 -18 -13 -26 -20 C -8 -27 21 -24 23 4 C 23 22 -20 23 -21 6 Z"),
            colour);
        pen.Flat(Path("M -13 4 C -13 -17 19 -17 19 4 C 19 17 -13 17 -13 4 Z"), kMidnight);
      }};
}

Gear Jaws(Colour colour) {
  return {
      Slot::kHead, [=](Pen& pen) {
        // The open throat is the backdrop for both rows of teeth and so has to come first.
        pen.Flat(Path("M -14 6 L 22 2 L 17 19 Z"), Darker(kWine));
        {
          // Moves the origin to the hinge at the back of the mouth, so the jaw opens about that
          // point, around a resting angle of 22 degrees. The braces end the rotation before the
          // upper teeth and skull, which must stay still.
          const auto jaw = pen.At({-15, 6}, 1, 22 + pen.Swing(9));
          // Teeth first, then the jaw over their lower edge; the upper row is set under the skull
          // in the same way.
          pen.Flat(Path("M 14 2 L 17 -4 L 20 2 L 23 2 L 26 -4 L 29 2 L 31 2 L 34 -4 L 37 2 Z"),
                   kWhite);
          pen.Solid(Path("M -3 0 L 38 1 C 36 15 2 17 -3 0 Z"), Darker(colour, 0.1));
          pen.Rod(Line({{2, 1}, {38, 1}}), kPink, 2.2);
        }
        pen.Flat(Path("M 2 6 L 5 12 L 8 6 L 11 6 L 14 12 L 17 6 L 19 6 L 22 11 L 25 5 Z"), kWhite);
        pen.Marked(Path("M -20 7 C -24 -24 26 -24 26 6 Z"), colour,
                   Dots({{-13, -7, 2.6}, {-5, -12, 1.8}, {-15, 1, 1.5}}), Lighter(colour, 0.55));
        pen.Rod(Line({{-14, 7}, {26, 6}}), kPink, 2.2);
      }};
}

Gear SideHeads(Colour colour) {
  return {Slot::kBack, [=](Pen& pen) {
            for (double side : {-1, 1}) {
              // Worked out once and used both as the end of the neck and as the origin of the
              // head, so the two cannot drift apart. The signed swing makes one head rise as the
              // other dips.
              const Point head = {side * 24, pen.Swing(2.5 * side) - 17};
              pen.Limb({{side * 4, 4}, {side * 17, -3}, head}, 12, 9, Darker(colour, 0.15));
              const auto scope = pen.At(head, 0.6);
              // Mirrors the left head so that both look outwards. The neck is painted before this
              // because its points already carry the sign of side. The mirroring ends with scope,
              // at the close of each pass.
              pen.canvas().Scale(side, 1);
              Horns(kCream).draw(pen);
              DragonHead(colour).draw(pen);
              DrawFace(pen, {side < 0 ? Eyes::kHappy : Eyes::kOdd, Mouth::kHidden});
            }
          }};
}

}  // namespace assets::creatures
