/*
 * Makes ears, horns, hair and facial features as Gear. Each function returns a slot, which settles
 * the layer the piece belongs to, and a draw lambda that paints it in coordinates relative to the
 * head. Pair handles the ears and horns that are true mirror images, while the others place their
 * parts themselves. Features on the face are mirrored about x 2, 3 or 6 rather than 0, because the
 * face is drawn a little to the right.
 */
#include "creatures/gear/Gear.h"

namespace assets::creatures {
namespace {

// `shape` is the right one of a pair that twitches about `root`; `inner` is drawn on it.
Gear Pair(const Path& shape, Point root, double twitch, Colour colour, const Path& inner = {}) {
  // Capturing by value copies both paths as well, which is needed because callers pass temporaries
  // that are gone when the gear is drawn. Without an `inner`, the marks are simply an empty path.
  return {Slot::kBehindHead, [=](Pen& pen) {
            for (double side : {-1, 1}) {
              const auto place = [&](const Path& path) {
                // The turn uses the right-hand root and comes before the mirroring, so one root
                // serves both sides and the left piece moves as a mirror image. A twitch of 0, as
                // the horns pass, keeps the pair still.
                return path.Turned(pen.Swing(twitch, 0.25), root).Stretched(side, 1);
              };
              pen.Marked(place(shape), colour, place(inner),
                         Mix(Darker(colour, 0.15), kPink, 0.65));
            }
          }};
}

}  // namespace

Gear PointedEars(Colour colour) {
  return Pair(Path("M 16 -6 Q 26 -7 35 -13 Q 33 6 17 8 Z"), {17, 0}, 6, colour,
              Path("M 19 -2 L 30 -7 Q 27 3 19 4 Z"));
}

Gear CatEars(Colour colour) {
  return Pair(Polygon({{3, -14}, {19, -30}, {20, -4}}, 2.5), {12, -10}, 4, colour,
              Polygon({{9, -14}, {17, -23}, {17.5, -9}}, 1));
}

Gear RoundEars(Colour colour) {
  return Pair(Circle({16, -16}, 11), {10, -8}, 6, colour, Circle({16, -16}, 7));
}

Gear LongEars(Colour colour) {
  return Pair(Taper({{10, -10}, {16, -22}, {24, -31}}, 7, 11), {9, -9}, 9, colour,
              Taper({{12, -14}, {17, -23}, {24, -31}}, 2, 5.5));
}

Gear Horns(Colour colour) {
  return Pair(Path("M 6 -14 Q 14 -18 14 -27 Q 23 -18 16 -7 Z"), {}, 0, colour);
}

Gear BullHorns(Colour colour) {
  return Pair(Path("M 12 -13 C 24 -12 26 -19 23 -30 C 37 -20 33 -2 16 -2 Z"), {}, 0, colour);
}

Gear SweptHorns(Colour colour) {
  return {Slot::kBehindHead, [=](Pen& pen) {
            const Path horn("M -14 -9 Q -16 -20 -25 -27 Q -8 -28 -3 -14 Z");
            // The far horn is the near one turned 22 degrees about its root and shifted 14 to the
            // right. It is darker and painted first, so it lies behind.
            pen.Solid(horn.Turned(22, {-8, -12}).Moved({14, -1}), Darker(colour, 0.1));
            pen.Solid(horn, colour);
          }};
}

Gear Antlers(Colour colour) {
  return {Slot::kBehindHead, [=](Pen& pen) {
            pen.Rod(Path("M 5 -14 Q 6 -25 13 -31 M 7 -23 L 3 -29 M 9 -26 L 16 -25").Paired(),
                    colour, 2.8);
          }};
}

Gear Feelers(Colour colour) {
  return {Slot::kBehindHead, [=](Pen& pen) {
            for (double side : {-1, 1}) {
              // The feelers are centred on x 2, with tips at -11 and 15. They share one swing and
              // so lean the same way together.
              const Point tip = {2 + side * 13 + pen.Swing(2, 0.3), -29};
              pen.Rod(Curve({{2 + side * 5, -14}, {2 + side * 7, -24}, tip}), colour, 1.5);
              pen.Ball(tip, 3.2, colour);
            }
          }};
}

Gear Mane(Colour colour) {
  return {Slot::kNeck, [=](Pen& pen) {
            pen.Solid(Star({-1, -16}, 31, 23, 12, 3.5).Stretched(1, 0.92, {0, -16}), colour);
          }};
}

Gear Petals(Colour colour) {
  return {Slot::kNeck, [=](Pen& pen) {
            for (int petal = 0; petal < 12; ++petal) {
              // Twelve steps of 30 degrees close the circle. The swing goes into both the place
              // and the direction of a petal, so the ring rocks as one piece; petals start 10 from
              // the centre and reach 30.
              const double degrees = 30 * petal + pen.Swing(4);
              pen.Solid(Leaf(Point{0, -16} + Polar(10, degrees), 20, degrees), colour);
            }
          }};
}

Gear Blaze(Colour colour) {
  return {Slot::kBehindHead, [=](Pen& pen) {
            // The side flames come first and the middle one last, so it stands in front. An angle
            // of 0 is straight up.
            for (double degrees : {-68, 62, -34, 30, 0}) {
              // Flames lean less than their position suggests: the one at 62 degrees is turned by
              // 43.4. It is also shorter, about 22.6 against 27 in the middle.
              const auto scope = pen.At(Polar(9, degrees - 90), 1, 0.7 * degrees);
              pen.Flame({}, 27 - std::abs(degrees) / 14, colour, degrees / 100);
            }
          }};
}

Gear Locks(Colour colour) {
  return {Slot::kBehindHead, [=](Pen& pen) {
            pen.Solid(pen.Swayed(Path("M 0 -20 C 24 -20 24 4 27 17 Q 20 24 14 18 L -14 18 Q -22 26 "
                                      "-30 17 C -23 4 -25 -20 0 -20 Z"),
                                 2, 22),
                      colour);
          }};
}

Gear Headcloth(Colour colour, Colour stripes) {
  return {Slot::kNeck, [=](Pen& pen) {
            Path bands;
            // The bands run from x -34 to 34, wider than the cloth's 31 to either side, and Marked
            // trims them to its outline.
            for (double y = -33; y < 8; y += 8) bands += Rect({-34, y, 68, 3.6});
            pen.Marked(Path("M 0 -39 C 20 -39 25 -26 31 -5 L 19 7 L 13 7 L 12 -6 L -12 -6 L -13 7 "
                            "L -19 7 L -31 -5 C -25 -26 -20 -39 0 -39 Z"),
                       colour, bands, stripes);
          }};
}

Gear Funnel(Colour colour) {
  return {Slot::kNeck, [=](Pen& pen) {
            const Path rim = Ellipse({2, -16}, 27, 25);
            // Scaling about x 4 and not the rim's own centre at 2 makes the visible edge uneven,
            // about 4.1 wide on the left and 3.5 on the right, as if seen from an angle.
            pen.Marked(rim, colour, rim.Scaled(0.86, {4, -16}), Darker(colour, 0.25));
          }};
}

Gear Nose(Colour colour) {
  return {Slot::kOverFace, [=](Pen& pen) {
            pen.Flat(Polygon({{0.4, 3.6}, {5.6, 3.6}, {3, 6.6}}, 1), colour);
          }};
}

Gear Whiskers() {
  return {Slot::kOverFace,
          [](Pen& pen) { pen.Stroke(Path("M 17 6 L 29 3 M 17 9 L 29 10").Paired(2), kCream, 1); }};
}

Gear Snout(Colour colour) {
  return {Slot::kOverFace, [=](Pen& pen) {
            // The tusks go first so that the snout covers their roots. Mirroring about x 6, the
            // middle of the snout, turns a nostril at 9 into one at 3.
            pen.Flat(Path("M 13 14 Q 23 13 23 1 Q 19 8 13 8 Z").Paired(6), kCream);
            pen.Solid(Ellipse({6, 9}, 8.5, 6), colour);
            pen.Fill(Ellipse({9, 9}, 1.4, 2.2).Paired(6), kInk);
          }};
}

Gear Beak(Colour colour, double length) {
  return {Slot::kOverFace, [=](Pen& pen) {
            // A longer beak reaches further and ends slightly higher: a length of 16 puts the tip
            // at (17, 9), and 24 puts it at (25, 8).
            const Point tip = {1 + length, 11 - length / 8};
            pen.Solid(Path()
                          .MoveTo({-0.5, 5})
                          .QuadTo({3 + length / 2, -0.5}, tip)
                          .QuadTo({2, 13}, {-0.5, 5})
                          .Close(),
                      colour);
          }};
}

Gear Trumpet(Colour colour) {
  return {Slot::kOverFace, [=](Pen& pen) {
            pen.Limb({{12, 9}, {26, 9}}, 8, 7, colour);
            pen.Solid(Ellipse({28, 9}, 3, 5.5), Lighter(colour));
            pen.Fill(Ellipse({28.4, 9}, 1.2, 2.8), kInk);
          }};
}

Gear Moustache(Colour colour) {
  return {Slot::kOverFace, [=](Pen& pen) {
            pen.Flat(Path("M 3 5.5 C 9 1.5 12 10 18 4.5 C 18 13 6 12 3 8 Z")
                         .Turned(pen.Swing(4), {3, 6})
                         .Paired(3),
                     colour);
          }};
}

Gear Beard(Colour colour) {
  return {Slot::kOverFace, [=](Pen& pen) {
            pen.Solid(pen.Swayed(Path("M -11 7 Q 3 10 17 7 Q 18 16 12 19 Q 10 25 3 28 Q -4 25 -6 "
                                      "19 Q -12 16 -11 7 Z"),
                                 2, 28),
                      colour);
            // The moustache's drawing is reused directly and its slot ignored. It comes second, so
            // it covers the beard's upper edge, and it keeps its own swing.
            Moustache(colour).draw(pen);
          }};
}

Gear Spectacles(Colour colour) {
  return {Slot::kOverFace, [=](Pen& pen) {
            // Mirroring about x 3 puts the second lens at x -5, where EyePatch also sits; Monocle
            // uses the side at 11.
            pen.Rod(Circle({11, -1.2}, 7.4).Paired(3), colour, 1.2);
          }};
}

Gear Monocle() {
  return {Slot::kOverFace, [](Pen& pen) {
            pen.Stroke(Path("M 17 3 Q 22 12 16 18"), kGold, 1);
            pen.Rod(Circle({11, -1.4}, 7), kGold, 1.3);
          }};
}

Gear EyePatch() {
  return {Slot::kOverFace, [](Pen& pen) {
            pen.Ink(Path("M -19 2 L 10 -14"), 1.6);
            pen.Flat(Ellipse({-5, -1}, 5.6, 5.8), kNight);
          }};
}

}  // namespace assets::creatures
