/*
 * Draws the hats, all in one coordinate frame where the brim lies near y = 0 and negative y is up.
 * Each factory captures its colours by value and passes a lambda to Hat, which files it under the
 * hat slot. Inside a lambda the order of calls is the stacking order, so what is painted later
 * covers what came before. Parts that move take an offset or angle from the pen's Swing, Swayed or
 * Cycle, and the rest is fixed geometry.
 */
#include "creatures/gear/Gear.h"

namespace assets::creatures {
namespace {

Gear Hat(Drawing draw) { return {Slot::kHat, std::move(draw)}; }

// The glint is sized and placed in proportion to the radius, so it stays inside a stone of any
// size: its far edge lies about 0.77 radii from the centre. For radius 2.6 it sits 0.78 up and to
// the left, with radius 0.91.
void Jewel(Pen& pen, Point centre, double radius, Colour colour) {
  pen.Flat(Circle(centre, radius), colour);
  pen.Fill(Circle(centre + Point{-0.3, -0.3} * radius, 0.35 * radius), kWhite);
}

}  // namespace

Gear Crown(Colour jewels) {
  return Hat([=](Pen& pen) {
    pen.Solid(Path("M -12 1 L -15 -13 L -7 -7 L 0 -16 L 7 -7 L 15 -13 L 12 1 Q 0 3.5 -12 1 Z") +
                  Dots({{-15, -13, 2.2}, {0, -16, 2.4}, {15, -13, 2.2}}),
              kGold);
    Jewel(pen, {0, -3.5}, 2.6, jewels);
    pen.Fill(Circle({8, -2.5}, 1.4).Paired(), jewels);
  });
}

Gear GrandCrown(Colour velvet) {
  return Hat([=](Pen& pen) {
    pen.Solid(Ellipse({0, -9}, 13, 8.5), velvet);
    // Crown is used here for its drawing alone, on the same pen, so its slot plays no part. It
    // must come after the cushion, to stand in front of it, and before the white band, which
    // covers its lower edge.
    Crown(velvet).draw(pen);
    pen.Marked(RoundedRect({-15, -0.5, 30, 5}, 2.5), kWhite,
               Dots({{-9, 2, 0.9}, {-3, 2.4, 0.9}, {3, 2.4, 0.9}, {9, 2, 0.9}}), kInk);
  });
}

Gear WitchHat(Colour colour, Colour band) {
  return Hat([=](Pen& pen) {
    // The brim goes first so that the cone stands on it; TopHat does the reverse and lays its brim
    // over the foot of the hat.
    pen.Solid(Ellipse({0, 1}, 26, 5), Darker(colour, 0.12));
    pen.Marked(pen.Swayed(Path("M -13 0 Q -10 -10 -7 -15 Q -13 -17 -19 -12 C -15 -27 2 -27 6 -17 Q "
                               "10 -9 13 0 Q 0 4 -13 0 Z"),
                          2, 24),
               colour, Taper({{-15, -3.5}, {0, -1}, {15, -3.5}}, 5, 5), band);
    pen.Flat(Star({4, -2}, 3.6, 1.9), kLemon);
  });
}

Gear TopHat(Colour colour, Colour band) {
  return Hat([=](Pen& pen) {
    // The tilt lasts as long as this object does, so it needs a name even though nothing reads it.
    // As a temporary it would end at the semicolon and the hat would be drawn upright.
    const auto tilt = pen.At({-2, 0}, 1, -9);
    // The band is 26 wide where the hat is about 21, so it leaves no gap at either side.
    pen.Marked(Polygon({{-10, 0}, {-12, -18}, {12, -18}, {10, 0}}, 2), colour,
               Rect({-13, -7, 26, 4.5}), band);
    pen.Solid(RoundedRect({-17, -2, 34, 4.2}, 2), colour);
  });
}

Gear PirateHat(Colour colour) {
  return Hat([=](Pen& pen) {
    pen.Solid(Path("M -26 -4 Q -17 -4 -13 -12 Q 0 -22 13 -12 Q 17 -4 26 -4 Q 22 6 12 3 Q 0 0 -12 3 "
                   "Q -22 6 -26 -4 Z"),
              colour);
    pen.Stroke(Path("M -22 -1 Q -15 -2 -11 -10 Q 0 -18.5 11 -10 Q 15 -2 22 -1"), kGold, 1.3);
    pen.Fill(Bone({-4, -9.5}, {4, -3.5}, 1.7).Paired(), kWhite);
  });
}

Gear Sombrero(Colour colour, Colour trim) {
  return Hat([=](Pen& pen) {
    pen.Marked(Path("M -11 -1 C -9 -23 9 -23 11 -1 Z"), colour, Rect({-12, -9, 24, 3.5}), trim);
    // The bobbles follow the upturned brim: those at x = 19 hang at y = 7.25 and those at x = 26
    // higher, at 5.5.
    for (double x : {-26, -19, 19, 26})
      pen.Flat(Circle({x + pen.Swing(1.2, 0.3), 12 - std::abs(x) / 4}, 1.8), trim);
    pen.Solid(Path("M -31 -6 Q 0 0 31 -6 C 28 8 -28 8 -31 -6 Z"), colour);
    pen.Stroke(Path("M -24 -2 L -18 1 L -12 -1 L -6 2.5 L 0 -.5 L 6 2.5 L 12 -1 L 18 1 L 24 -2"),
               trim, 1.4);
  });
}

Gear JesterCap(Colour left, Colour right) {
  return Hat([=](Pen& pen) {
    for (double side : {-1, 1}) {
      // The sign of side goes into the swing too, so one bell rises while the other sinks. The
      // limb ends at this same point, which keeps bell and horn joined.
      const Point bell = {side * 28, pen.Swing(2.5 * side, 0.3) - 3};
      pen.Limb({{side * 7, -1}, {side * 13, -11}, {side * 23, -12}, bell}, 15, 2,
               side < 0 ? left : right);
      pen.Ball(bell, 3, kGold);
    }
    pen.Solid(Taper({{-16, 4}, {0, 1}, {16, 4}}, 4.5, 4.5), kGold);
  });
}

Gear Helmet(Colour colour, Colour plume) {
  return Hat([=](Pen& pen) {
    pen.Limb({{0, -8}, {-5, -15}, {-15, -15}, {-24, pen.Swing(2, 0.3) - 7}}, 9, 3, plume);
    pen.Solid(Path("M -21 20 C -26 -2 -14 -9 0 -9 C 14 -9 22 -3 22 6 L -11 6 L -13 20 Z"), colour);
    pen.Marked(RoundedRect({-14, 0, 38, 6.5}, 3), Lighter(colour, 0.45),
               Dots({{-10, 3, 1.2}, {0, 3, 1.2}, {10, 3, 1.2}, {19, 3, 1.2}}), kInk);
  });
}

Gear Turban(Colour colour) {
  return Hat([=](Pen& pen) {
    pen.Solid(Path("M -19 6 C -28 -18 28 -18 20 6 Q 2 -1 -19 6 Z"), colour);
    pen.Stroke(Path("M -17 -5 Q -6 -6 3 1 Q 9 -6 17 -5 M -8 -10 Q 0 -8 3 -3"), Darker(colour, 0.35),
               1.1);
    // The feather sways about its root, which the jewel painted next covers.
    pen.Flat(Leaf({3, -3}, 16, pen.Swing(8, 0.3) - 80), kWhite);
    Jewel(pen, {3, -1.5}, 3, kSky);
  });
}

Gear ChefHat() {
  return Hat([](Pen& pen) {
    pen.Solid(Dots({{-11, -10, 7.5}, {0, -13, 8.5}, {11, -10, 7.5}}), kWhite);
    pen.Solid(RoundedRect({-14, -6, 28, 7.5}, 2), kWhite);
  });
}

Gear MinerHat(Colour colour) {
  return Hat([=](Pen& pen) {
    pen.Solid(Path("M -19 2 C -19 -17 19 -17 19 2 Z"), colour);
    // The brim runs from -22 to 26, longer on the right, where the creature looks and the lamp
    // sits.
    pen.Solid(RoundedRect({-22, 0, 48, 4}, 2), colour);
    Jewel(pen, {13, -6}, 4.2, kMoon);
  });
}

Gear Toadstool(Colour colour) {
  return Hat([=](Pen& pen) {
    pen.Marked(
        Path("M -32 -1 C -32 -32 32 -32 32 -1 C 32 6 16 1 0 1 C -16 1 -32 6 -32 -1 Z"), colour,
        Dots({{-18, -12, 5.5}, {1, -18, 4.5}, {19, -10, 6}, {-2, -6, 2.8}, {-29, -2, 3}}), kCream);
  });
}

Gear InkCap(Colour colour) {
  return Hat([=](Pen& pen) {
    pen.Marked(
        pen.Swayed(
            Path("M -25 1 C -16 -10 -16 -30 -2 -36 Q 6 -38 10 -32 C 14 -22 16 -10 25 1 Q 25 12 20 "
                 "9 Q 19 1 14 2 Q 8 5 4 1 Q -4 4 -10 1 Q -15 0 -16 6 Q -19 16 -22 6 Z"),
            3, 36),
        colour,
        Star({-7, -11}, 4.6, 2.2) + Star({5, -23}, 3.6, 1.7) +
            Dots({{11, -8, 2.2}, {-5, -24, 1.4}, {2, -5, 1.2}}),
        kMint);
    // A drip that falls and shrinks over the cycle: at 0 it is at y = 14 with radius 2, at 0.5 at
    // y = 18 with radius 1.2. The radius is still 0.4 at 1, so it never turns negative.
    pen.Flat(Circle({-19, 14 + 8 * pen.Cycle()}, 2 - 1.6 * pen.Cycle()), colour);
  });
}

Gear Sprout(Colour colour) {
  return Hat([=](Pen& pen) {
    // The upright leaf at -90 comes last, to lie in front of the two that lean 55 degrees to
    // either side. All three get the same swing and so sway together.
    for (double degrees : {-145, -35, -90}) {
      const double heading = degrees + pen.Swing(8, 0.3);
      pen.Solid(Leaf({}, 19, heading), colour);
      pen.Stroke(Line({Polar(3, heading), Polar(13, heading)}), Darker(colour, 0.35), 1);
    }
  });
}

Gear Flower(Colour colour) {
  return Hat([=](Pen& pen) {
    Path petals;
    // The petals start at -90 degrees, so one points straight up. Neighbouring centres are about
    // 5.4 apart and the circles 6.8 across, so they overlap and, as one path, are painted as a
    // single shape. The yellow disc then hides the small hole left in the middle.
    for (int petal = 0; petal < 5; ++petal) petals += Circle(Polar(4.6, 72 * petal - 90), 3.4);
    pen.Solid(petals.Moved({0, -3}), colour);
    pen.Flat(Circle({0, -3}, 2), kLemon);
  });
}

Gear Cherry() {
  return Hat([](Pen& pen) {
    // Moves the origin to the centre of the fruit, so stalk, ball and gloss rock as one piece.
    const auto lean = pen.At({pen.Swing(2.5, 0.25), -7});
    pen.Rod(Path("M 0 -4 Q 1 -10 6 -12"), kGreen, 1.3);
    pen.Ball({}, 5.5, kRed);
    pen.Gloss({-1.5, -2}, 1.6);
  });
}

Gear Bow(Colour colour) {
  return Hat([=](Pen& pen) {
    pen.Solid(Polygon({{0, 0}, {11, -7}, {11, 6}}, 3).Paired(), colour);
    pen.Flat(Circle({}, 2.5), Lighter(colour, 0.25));
  });
}

Gear Halo() {
  return Hat([](Pen& pen) { pen.Rod(Ellipse({0, pen.Swing(1, 0.3) - 11}, 10, 3), kLemon, 2.2); });
}

Gear Taperlight() {
  return Hat([](Pen& pen) {
    pen.Solid(
        Path("M -4 -9 L 4 -9 L 4 -4 Q 10 -3 9 1 Q 6 5 4 1 Q 0 7 -3 1 Q -10 2 -9 -2 L -4 -4 Z"),
        kRed);
    pen.Flame({0, -10}, 12, kPumpkin);
  });
}

Gear Crystals(Colour colour) {
  return Hat([=](Pen& pen) {
    // The facet covers the left half and reaches past the crystal's outline, so the lighter side
    // runs right up to the edge.
    const Path crystal("M -3.5 1 L -5 -11 L 0 -18 L 5 -11 L 3.5 1 Z"),
        facet("M 0 2 L 0 -20 L -8 -12 L -5 2 Z");
    // The middle crystal is last so that it stands in front, at full size and upright; the outer
    // two are three quarters the size and lean outwards by 30 degrees.
    for (double side : {-1, 1, 0}) {
      const auto scope = pen.At({side * 7, 1}, side == 0 ? 1 : 0.75, side * 30);
      pen.Marked(crystal, colour, facet, Lighter(colour, 0.55));
    }
  });
}

Gear Crest(Colour colour) {
  return Hat([=](Pen& pen) {
    pen.Solid(Path("M -17 6 L -25 -4 L -14 -4 L -17 -14 L -6 -9 L -4 -19 L 3 -9 L 10 -16 L 10 -1 Q "
                   "-6 -4 -17 6 Z"),
              colour);
  });
}

Gear Curls(Colour colour) {
  return Hat([=](Pen& pen) {
    pen.Solid(
        Dots({{-17, 6, 6}, {-12, -2, 7.5}, {-2, -5, 8}, {8, -3, 7}, {15, 1, 4.6}, {-7, -13, 6}}),
        colour);
    pen.Stroke(Arc({-11, -2}, 3, 20, 250) + Arc({3, -5}, 3, 20, 250), Darker(colour, 0.3), 1);
  });
}

Gear Brain() {
  return Hat([](Pen& pen) {
    pen.Solid(Dots({{-8, -3, 5.5}, {-1, -6, 6}, {7, -4, 5.5}, {0, -1, 4}}), kPink);
    pen.Stroke(Path("M -9 -4 Q -5 -7 -4 -2 M 0 -9 Q 3 -6 0 -3 M 5 -2 Q 6 -6 9 -5"), kWine, 1);
  });
}

Gear EggShell() {
  return Hat([](Pen& pen) {
    pen.Solid(Path("M -17 4 C -17 -16 13 -18 15 -1 L 9 -3 L 5 2 L -1 -2 L -6 4 L -11 0 Z"), kCream);
  });
}

}  // namespace assets::creatures
