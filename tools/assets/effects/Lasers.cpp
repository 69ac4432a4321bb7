/*
 * Registers four laser animations of sixteen frames that share one tripod, beam and spray, and
 * differ only in head and light. AddLasers walks kLasers and gives AddAnimation a closure for each
 * entry. For each frame that closure calls PaintLaser, which works from back to front: legs, beam,
 * spray, collar, head. Nothing is kept between frames; all movement comes from the phase.
 */
#include <fmt/format.h>

#include "effects/Effects.h"
#include "kit/Motif.h"
#include "kit/Shapes.h"

// The digging lasers: a head on a tripod, firing down into a heap of sand that hides its feet.
namespace assets {
namespace {

constexpr Finish kFine{.outline = 1.5};
// The beam runs between these two points. kHead is also the origin that the head painters draw
// around, and its x is the axis that the tripod's legs are paired about.
constexpr Point kHead{32, 22}, kStrike{32, 70};

void Lantern(Canvas& canvas, Colour light, double phase) {
  canvas.Solid(RoundedRect({-12, -10, 24, 21}, 5), kGold, kFine);
  canvas.Outlined(RoundedRect({-8, -6, 16, 13}, 3), Lighter(light, 0.4 + 0.3 * Wave(2 * phase)), 1);
  canvas.Fill(Sparkle({0, 0.5}, 6).Turned(90 * phase, {0, 0.5}), kWhite);
  canvas.Solid(Path("M -16 -9 Q -5 -12 0 -19 Q 5 -12 16 -9 Z"), kWine, kFine);
}

void Eye(Canvas& canvas, Colour light, double phase) {
  const Path wing("M 9 -2 Q 16 -16 27 -10 Q 23 -7 23 -1 Q 19 -4 17 2 Q 13 0 10 5 Z");
  canvas.Solid(wing.Turned(12 * Wave(2 * phase), {9, 0}).Paired(), kViolet, kFine);
  canvas.Solid(Circle({}, 13), kWhite, kFine);
  const Point pupil{3 * Wave(phase), 3};
  canvas.Outlined(Circle(pupil, 6.5), light, 1);
  canvas.Fill(Circle(pupil, 3), kInk);
  canvas.Fill(Circle(pupil - Point{2.5, 2.5}, 1.7), kWhite);
}

void Prism(Canvas& canvas, Colour light, double phase) {
  const Path crystal = Polygon({{0, -19}, {12, -3}, {0, 15}, {-12, -3}}, 1.5);
  canvas.Outlined(crystal, light, 1.5);
  // The ridge crosses once a loop, as if the crystal turned.
  const Point ridge{-12 + 24 * phase, -2};
  canvas.Fill(Polygon({{0, -18}, ridge, {0, 14}, {-11.5, -3}}), Lighter(light, 0.6 * (1 - phase)));
  InkedLine(canvas, Path("M -17 0 Q 0 10 17 0"), kGold, 3, 1.3);
}

void Coil(Canvas& canvas, Colour light, double phase) {
  // Lowest and narrowest first, so that each wider ring laps over the one below: centres are 5.5
  // apart and rings 6 high.
  for (int ring = 2; ring >= 0; --ring) {
    // A higher ring number lags further behind, so the light runs down the coil.
    const double lit = 0.5 + 0.5 * Wave(2 * phase - ring / 3.0);
    canvas.Solid(RoundedRect(BoxAround({0, 5.5 * ring - 1}, 32 - 6 * ring, 6), 3),
                 Mix(kWood, kLemon, lit), {.outline = 1.2});
  }
  canvas.Solid(Circle({0, -10}, 8.5), light, kFine);
  canvas.Fill(Sparkle({0, -10}, 6 + 1.5 * Wave(4 * phase)), kWhite);
}

struct Laser {
  void (*head)(Canvas&, Colour light, double phase);
  Colour light;
};

// The order numbers the files, from lazer1 for Lantern to lazer4 for Coil.
constexpr Laser kLasers[] = {{Lantern, kPumpkin}, {Eye, kLime}, {Prism, kSky}, {Coil, kMagenta}};

void PaintBeam(Canvas& canvas, Colour light, double phase) {
  const Path beam = Line({kHead, kStrike});
  const double width = 6 + 1.5 * Wave(4 * phase);
  canvas.Halo(beam, light, 11);
  canvas.Stroke(beam, light, width);
  canvas.Stroke(beam, kWhite, width * 0.45);
  // Two rings half a loop apart slide down the beam. At phase 0.75 the second has wrapped to 0.25,
  // which puts it 0.475 of the way down. A ring starts at y 36.4, behind the collar painted later.
  for (double start : {0.0, 0.5}) {
    const double along = std::fmod(start + phase, 1);
    canvas.Stroke(Ellipse(Lerp(kHead, kStrike, 0.3 + 0.7 * along), 5 + 4 * along, 2.2),
                  Lighter(light, 0.6), 1.3);
  }
}

void PaintSpray(Canvas& canvas, Colour light, double phase) {
  constexpr int kSparks = 7;
  canvas.Glow(kStrike, 18, Lighter(light));
  for (int i = 0; i < kSparks; ++i) {
    // Each spark lives for half a loop. Steps of three sevenths give all seven different ages and
    // keep neighbours from fading together.
    const double age = std::fmod(2 * phase + i * 3.0 / kSparks, 1);
    const Point at = kStrike + Polar(8 + 20 * age, 200 + 140.0 * i / (kSparks - 1));
    canvas.Fill(Sparkle(at, 4.5 * (1 - age) + 0.5), i % 2 ? kMoon : Lighter(light));
  }
}

void PaintLaser(Canvas& canvas, const Laser& laser, double phase) {
  InkedLine(canvas, Path("M 38 28 L 53 50 51 84").Paired(kHead.x), kStone, 3, 1.4);
  canvas.Solid(Circle({53, 50}, 3).Paired(kHead.x), kGold, {.outline = 1.2, .shadow = 0});
  PaintBeam(canvas, laser.light, phase);
  PaintSpray(canvas, laser.light, phase);
  canvas.Solid(Polygon({{25, 30}, {39, 30}, {36, 40}, {28, 40}}, 1.5), kSteel, kFine);
  // Held until the function returns, so that the head is painted around kHead.
  const auto head = canvas.At(kHead);
  laser.head(canvas, laser.light, phase);
}

}  // namespace

void AddLasers(Catalogue& catalogue) {
  int number = 0;
  for (const Laser& laser : kLasers) {
    // The doubled braces come out as a single pair, leaving "lazer1_{}.png" for the frame number
    // to fill.
    AddAnimation(catalogue,
                 {fmt::format("lazer{}_{{}}.png", ++number),
                  0,
                  16,
                  {64, 88},
                  [&laser](Canvas& canvas, double phase) { PaintLaser(canvas, laser, phase); }});
  }
}

}  // namespace assets
