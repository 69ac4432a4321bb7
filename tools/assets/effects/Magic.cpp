/*
 * Registers three looping animations and paints each frame from its phase alone. AddMagic gives
 * AddAnimation the name pattern, first number, frame count, size and painter. Each painter first
 * moves the origin to or near the middle of the canvas, then layers its shapes from back to front.
 * Repeated shapes turn by just one spacing in a loop, so each arrives where its neighbour began.
 */
#include "effects/Effects.h"
#include "kit/Dice.h"
#include "kit/Shapes.h"

namespace assets {
namespace {

// The dark angel: a winged ring of violet fire, open in the middle for the coin that it lies over.
void PaintPlasma(Canvas& canvas, double phase) {
  constexpr int kTongues = 9;
  const auto scope = canvas.At(canvas.box().Centre(), 0.97);
  canvas.Fill(Circle({}, 24), Radial({}, 24,
                                     {{0, kViolet.Alpha(0.1)},
                                      {0.5, kViolet.Alpha(0.25)},
                                      {0.7, kMagenta.Alpha(0.7)},
                                      {1, kViolet.Alpha(0)}}));
  const Path tongue("M -5 -15 Q -4 -21 5 -23 Q 2 -19 5 -15 Z");
  for (int i = 0; i < kTongues; ++i) {
    // Nine tongues stand 40 degrees apart, so at phase 0.5 each has turned 20.
    canvas.Outlined(tongue.Turned(360 * (i + phase) / kTongues), kViolet, 0.7);
  }
  canvas.Stroke(Circle({}, 15.5), kMagenta, 2.6);
  canvas.Stroke(Circle({}, 15.5), kPink, 1);
  const Path wing("M 12 6 Q 14 -6 22.5 -9 Q 24 0 21 3 Q 22 8 18 9 Q 17 13 12 12 Z");
  canvas.Solid(wing.Turned(7 * Wave(phase), {12, 9}).Paired(), kDusk, {.outline = 0.9});
  // The wider dark stroke goes first and leaves 0.8 points showing on either side of the yellow
  // one.
  canvas.Stroke(Ellipse({0, -19}, 8, 2.6), kInk, 3.4);
  canvas.Stroke(Ellipse({0, -19}, 8, 2.6), kLemon, 1.8);
}

// The tutorial's ring of runes, clear inside so that the button under it can be read. The first
// frame is held, and the rest turn it by one rune.
void PaintMagicCircle(Canvas& canvas, double phase) {
  constexpr int kRunes = 8;
  // A full loop is 45 degrees, so each of the six frames adds 7.5.
  const auto scope = canvas.At(canvas.box().Centre(), 1, 360 * phase / kRunes);
  constexpr double kRing = 56;
  const Path lines = Circle({}, kRing + 5) + Circle({}, kRing - 5);
  Path runes;
  for (int i = 0; i < kRunes; ++i) {
    const double angle = 360.0 * i / kRunes;
    runes +=
        Sparkle({kRing, 0}, 9).Turned(angle) + Circle({kRing, 0}, 2).Turned(angle + 180.0 / kRunes);
  }
  canvas.Halo(Circle({}, kRing), kMint, 9);
  canvas.Stroke(lines, kTeal, 4);
  canvas.Stroke(lines, Lighter(kMint, 0.6 + 0.4 * Wave(phase / 2)), 2);
  canvas.Fill(runes, kWhite);
}

// Builds the bolt along the x axis, then turns it. The tip is shifted sideways too: with a reach
// of 33 and a shift of 5 it ends 33.4 from the centre, still inside the ball's 35. The dice are
// shared by reference, so successive bolts draw different kinks.
Path Lightning(double degrees, double reach, Dice& dice) {
  constexpr int kKinks = 5;
  Points points{{}};
  for (int i = 1; i <= kKinks; ++i) {
    points.push_back({reach * i / kKinks, dice.Between(-5, 5)});
  }
  return Line(points).Turned(degrees);
}

// A crackling crystal ball.
void PaintElectricity(Canvas& canvas, double phase) {
  constexpr int kBolts = 6;
  constexpr double kRadius = 35;
  canvas.Move(canvas.box().Centre() - Point{0, 3});
  canvas.Glow({}, 47, kSky.Alpha(0.9));
  canvas.Solid(Polygon({{-17, 28}, {17, 28}, {26, 48}, {-26, 48}}, 4), kGold);
  canvas.Outlined(Circle({}, kRadius), Radial({}, kRadius, {{0, kBlue}, {1, kNight}}));
  // Thirty-two frames give seeds 0 to 15, so each set of kinks lasts two frames while the bolts go
  // on turning. Frames 6 and 7 both use seed 3.
  Dice dice(static_cast<uint32_t>(phase * 16));
  for (int i = 0; i < kBolts; ++i) {
    const Path bolt = Lightning(360 * (i + phase) / kBolts, kRadius - 2, dice);
    canvas.Halo(bolt, kSky, 4);
    canvas.Stroke(bolt, kWhite, 1.3);
  }
  canvas.Glow({}, 17 + 3 * Wave(2 * phase), kWhite);
  canvas.Stroke(Arc({}, kRadius - 5, 200, 250), kWhite.Alpha(0.6), 3);
}

}  // namespace

void AddMagic(Catalogue& catalogue) {
  AddAnimation(catalogue, {"Plazma_{:02}.png", 1, 8, {48, 48}, PaintPlasma});
  AddAnimation(catalogue, {"Magic_circle_{:02}.png", 1, 6, {136, 136}, PaintMagicCircle});
  AddAnimation(catalogue, {"electricity_{:02}.png", 0, 32, {100, 100}, PaintElectricity});
}

}  // namespace assets
