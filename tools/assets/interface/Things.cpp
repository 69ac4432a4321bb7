/*
 * Draws objects and creatures around the origin by painting layers from back to front. Several
 * drawings are built from others through Stamp, with Skull, Gem, Tonic and Discount used as parts,
 * so a change to one of those shows in its hosts too. Where a tilt or a clip is needed, a named
 * scope object holds it until its block ends, and what is drawn after that block is upright and
 * unclipped again.
 */
#include "interface/Emblems.h"
#include "kit/Motif.h"
#include "kit/Shapes.h"

namespace assets::emblem {
namespace {

// These are mostly shown enlarged, which brings this outline up to the house weight.
constexpr Finish kFine{.outline = 1.3};

void Discount(Canvas& canvas) {
  canvas.Solid(Star({}, 9, 7.2, 10, 0.8), kRed, {.outline = 1});
  canvas.Stroke(Line({{2.8, -3.8}, {-2.8, 3.8}}), kWhite, 1.3);
  canvas.Stroke(Circle({-2.8, -2.3}, 1.3) + Circle({2.8, 2.3}, 1.3), kWhite, 1.1);
}

void Bubbles(Canvas& canvas, Point at, Colour colour) {
  const Path bubbles = Circle({0, 0}, 2.8) + Circle({6, -4}, 1.8) + Circle({-4, -5.5}, 1.3);
  canvas.Outlined(bubbles.Moved(at), colour, 0.8);
}

}  // namespace

void Skull(Canvas& canvas) {
  canvas.Solid(Ellipse({0, -3}, 16.5, 14) + RoundedRect({-9.5, 4, 19, 13}, 4), kBone,
               {.shadow = 0.6});
  canvas.Fill(Ellipse({7, -1}, 4.6, 5.2).Paired() + Polygon({{0, 4}, {2.6, 9}, {-2.6, 9}}, 1),
              kInk);
  // Both glints sit 1.3 left of their eye's centre, at -8.3 and 5.7. Paired would mirror one of
  // them to the other side.
  canvas.Fill(Circle({-8.3, -3}, 1.5) + Circle({5.7, -3}, 1.5), kWhite);
  canvas.Stroke(Path("M 3.2 13 L 3.2 17").Paired(), kInk, 1.5);
}

void Life(Canvas& canvas) { canvas.Solid(Heart({0, 0.5}, 17.5), kRed, {.outline = 2.6}); }

void Sword(Canvas& canvas) {
  // Everything below is laid out upright and leaned 45 degrees to the right by this scope; the tip
  // at y -24 lands near (17, -17).
  const auto tilt = canvas.At({}, 1, 45);
  InkedLine(canvas, Line({{0, 10}, {0, 18}}), kWood, 4);
  canvas.Outlined(Path("M 0 -24 L 5 -17 4.5 9 -4.5 9 -5 -17 Z"), kWhite);
  canvas.Fill(Path("M 0 -24 L 5 -17 4.5 9 0 9 Z"), kSteel);
  canvas.Outlined(RoundedRect({-10, 7, 20, 4.5}, 2) + Circle({0, 20}, 3), kGold);
}

void CrossedSwords(Canvas& canvas) {
  // The turn of -90 adds to the sword's own 45 and leaves -45, so this one leans left. It comes
  // first and so lies behind.
  Stamp(canvas, Sword, {}, 1, -90);
  Sword(canvas);
}

void Bolt(Canvas& canvas) {
  canvas.Solid(Polygon({{-3, -18}, {11, -18}, {4, -5}, {13, -5}, {-7, 19}, {-2, 3}, {-12, 3}}, 1),
               kLemon);
}

void Stall(Canvas& canvas) {
  canvas.Outlined(Rect({-14, -8, 28, 18}), kMidnight, 1.3);
  canvas.Glow({0, 3}, 13, kGold.Alpha(0.8));
  canvas.Outlined(Rect({12.5, -8, 2.5, 18}).Paired(), kWood, 1);
  Stamp(canvas, Tonic, {-5.5, 2.5}, 0.36);
  Stamp(canvas, Gem, {6, 4}, 0.3);
  canvas.Solid(RoundedRect({-17, 9, 34, 8}, 2), kWood, kFine);
  constexpr int kStripes = 5;
  // Even stripes collect in the first path and odd ones in the second: 0, 2 and 4 against 1 and 3.
  Path stripes[2];
  for (int i = 0; i < kStripes; ++i) {
    // Stripes are 5.2 wide at the top and 7.2 at the hem, so five of them run from -13 to 13 above
    // and from -18 to 18 below. Another count needs new starts or widths to stay centred.
    const double top = -13 + 5.2 * i, hem = -18 + 7.2 * i;
    stripes[i % 2] += Polygon({{top, -17}, {top + 5.2, -17}, {hem + 7.2, -7}, {hem, -7}}) +
                      Circle({hem + 3.6, -7}, 3.6);
  }
  // All five are outlined as one awning in cream, then the first set is painted over in red, which
  // leaves no ink between neighbours.
  canvas.Outlined(stripes[0] + stripes[1], kCream, 1.3);
  canvas.Fill(stripes[0], kRed);
}

void Bin(Canvas& canvas) {
  canvas.Solid(Polygon({{-12.5, -8}, {12.5, -8}, {10, 18}, {-10, 18}}, 3), kSteel, kFine);
  canvas.Stroke(Path("M 8.5 -3 L 7.2 14").Paired(), kStone, 1.4);
  Stamp(canvas, Skull, {0, 5}, 0.34);
  InkedLine(canvas, Path("M -4 -13 Q -4 -17 0 -17 Q 4 -17 4 -13"), kStone, 1.8, 1.2);
  canvas.Solid(RoundedRect({-14.5, -13, 29, 6}, 3), kSteel, kFine);
}

void Padlock(Canvas& canvas) {
  InkedLine(canvas, Path("M -8 -2 L -8 -7 C -8 -18 8 -18 8 -7 L 8 -2"), kSteel, 4);
  canvas.Solid(RoundedRect({-14, -3, 28, 21}, 5), kGold);
  canvas.Fill(Circle({0, 5}, 3.4) + Polygon({{0, 4}, {2.6, 13}, {-2.6, 13}}), kInk);
}

void Clock(Canvas& canvas) {
  canvas.Solid(Circle({}, 17), kGold, {.outline = 2.4, .shadow = 0.5});
  canvas.Outlined(Circle({}, 12), kCream, 1);
  canvas.Stroke(Line({{0, -8}, {0, 0}, {6, 3.5}}), kInk, 2.6);
}

void Hand(Canvas& canvas) {
  // Overlapping fingers merge into one outline, so the creases between them have to be stroked
  // separately afterwards.
  const Path glove = Taper({{-3, -15}, {-3, 2}}, 6.4, 7) + Taper({{3, -4}, {3, 4}}, 6, 6) +
                     Taper({{8, -2.5}, {8, 4}}, 5.6, 6) + Taper({{12.3, -0.5}, {11, 6}}, 5, 6) +
                     Taper({{-12, 0}, {-5, 8}}, 5.6, 8) + RoundedRect({-7, 0, 21, 14}, 6);
  canvas.Solid(glove, kWhite, {.outline = 1.3, .shadow = 0.5});
  canvas.Stroke(Path("M .3 -4 L .3 1 M 5.6 -3 L 5.6 1.5 M 10.3 -1.5 L 10.2 2.5"), kInk, 0.8);
  canvas.Solid(RoundedRect({-6, 13, 19, 5}, 2), kPumpkin, kFine);
}

void Cauldron(Canvas& canvas) {
  canvas.Glow({0, -7}, 13, kLime.Alpha(0.7));
  canvas.Outlined(Taper({{8, 12}, {10, 16.5}}, 5, 3).Paired(), kSlate, 1.2);
  canvas.Solid(Ellipse({0, 5}, 15.5, 11.5), kSlate, kFine);
  canvas.Solid(Ellipse({0, -4}, 15, 4.5), kStone, kFine);
  canvas.Outlined(Ellipse({0, -4.5}, 11.5, 2.6), kLime, 0.6);
  canvas.Fill(Taper({{-6, -4}, {-6.5, 3}}, 3, 3.4), kLime);
  Bubbles(canvas, {-2, -10}, kLime);
  Stamp(canvas, Discount, {10, 9});
}

void SpellBook(Canvas& canvas) {
  {
    // The tilt ends with this block, so the badge added after it stays upright.
    const auto tilt = canvas.At({-2, 0}, 1, -8);
    canvas.Outlined(RoundedRect({-12, 6, 24, 10}, 3), kCream, 1.3);
    canvas.Stroke(Line({{-8, 13.5}, {11, 13.5}}), kSand, 0.8);
    canvas.Solid(RoundedRect({-13, -16, 26, 27}, 3), kViolet, kFine);
    canvas.Stroke(Line({{-8.5, -15.5}, {-8.5, 10.5}}), Darker(kViolet, 0.5), 1);
    canvas.Stroke(RoundedRect({-6, -13, 16, 20}, 2), kGold, 0.8);
    Stamp(canvas, UpArrow, {2, -3}, 0.38);
  }
  Stamp(canvas, Discount, {10, 9});
}

void Tonic(Canvas& canvas) {
  const Path flask = Circle({0, 5.5}, 12.5) + Rect({-4, -13, 8, 10});
  canvas.Solid(RoundedRect({-3.5, -18, 7, 6}, 1.5), kWood, kFine);
  canvas.Outlined(flask, kIce, 1.3);
  {
    // The clip leaves 1.5 of glass around the liquid. It has to end before the lip is drawn, since
    // the lip at y -14 lies outside this circle.
    const auto inside = canvas.Inside(Circle({0, 5.5}, 11));
    canvas.Fill(Path("M -12 0 Q -6 -3 0 0 Q 6 3 12 -1 L 12 18 -12 18 Z"),
                Vertical({0, 0, 0, 17}, kMagenta, kWine));
  }
  canvas.Fill(Heart({0, 8}, 5), kCream);
  canvas.Stroke(Arc({0, 5.5}, 9, 175, 235), kWhite, 1.6);
  canvas.Solid(RoundedRect({-6, -14, 12, 3.5}, 1.7), kIce, kFine);
}

void Hourglass(Canvas& canvas) {
  canvas.Outlined(Path("M -10 -14 L 10 -14 Q 10 -4 2 0 Q 10 4 10 14 L -10 14 Q -10 4 -2 0 "
                       "Q -10 -4 -10 -14 Z"),
                  kIce, 1.3);
  canvas.Fill(Path("M -7 -8 L 7 -8 Q 5 -3 .6 -1 L .6 6 Q 7 8 8.5 14 L -8.5 14 Q -7 8 -.6 6 "
                   "L -.6 -1 Q -5 -3 -7 -8 Z"),
              kPumpkin);
  // The bars cover y -18 to -13 and 13 to 18, hiding the glass edges at -14 and 14.
  for (double y : {-18, 13}) canvas.Solid(RoundedRect({-13, y, 26, 5}, 2), kWood, kFine);
  canvas.Solid(Path("M 13 -8 C 2 -6 3 9 14 8 Q 17 7.5 18.5 5 C 10 6 8 -4 13 -8 Z"), kLemon,
               {.outline = 1});
}

void Rocket(Canvas& canvas) {
  const auto tilt = canvas.At({}, 1, 40);
  canvas.Solid(Path("M -4 9 Q -5 16 0 21 Q 5 16 4 9 Z"), kGold, kFine);
  canvas.Solid(Path("M 5 -1 Q 14 5 12 14 L 4 9 Z").Paired(), kRed, kFine);
  canvas.Solid(Path("M 0 -20 Q 12 -8 5.5 10 L -5.5 10 Q -12 -8 0 -20 Z"), kCream, kFine);
  canvas.Solid(Circle({0, -5}, 3.6), kSky, kFine);
}

void Fish(Canvas& canvas) {
  // The tail's point at x -8 falls inside the body, whose edge is at -11, so the two join without
  // a gap.
  canvas.Solid(Path("M -8 2 L -18 -7 Q -15 2 -18 11 Z M -5 -6 Q 0 -16 7 -7 Z"), kCoral, kFine);
  canvas.Solid(Ellipse({3, 2}, 14, 10.5), kGold, kFine);
  canvas.Outlined(Circle({9, -1}, 3), kWhite, 0.8);
  canvas.Fill(Circle({10, -1}, 1.7), kInk);
  canvas.Stroke(Path("M 10 6 Q 13 7 15 5 M 0 -2 Q -6 3 0 6"), kInk, 1);
  Bubbles(canvas, {11, -12}, kIce);
}

}  // namespace assets::emblem
