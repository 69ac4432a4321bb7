/*
 * Paints sparks, an explosion, rays and merge effects, and enters them in the catalogue. The two
 * animated painters work out a whole frame from the phase alone and keep nothing between frames;
 * the others paint one still picture.
 */
#include "effects/Effects.h"
#include "kit/Dice.h"
#include "kit/Shapes.h"

namespace assets {
namespace {

void PaintSpark(Canvas& canvas, double phase) {
  const auto scope = canvas.At(canvas.box().Centre(), 0.8 + 0.4 * phase, 50 * phase);
  canvas.Glow({}, 24, kGold.Alpha(0.7));
  canvas.Outlined(Star({}, 21, 8, 7), kLemon, 1, kPumpkin);
  canvas.Fill(Star({}, 12, 5, 7), kWhite);
}

// A flash that turns into a ring of smoke and thins away.
void PaintExplosion(Canvas& canvas, double phase) {
  constexpr int kPuffs = 13;
  // The square root makes the blast fast at first and slower later: spread is 0.32 at phase 0,
  // 0.77 at 0.5 and 0.99 in the last frame.
  const double spread = std::sqrt(phase + 0.1), swell = Wave(0.12 + 0.39 * phase);
  // The fixed seed gives each frame the same puffs, so they seem to travel instead of jumping
  // about. Every puff takes four values in turn, so adding or reordering a draw changes all that
  // follow.
  Dice dice(3);
  Path smoke, embers;
  for (int i = 0; i < kPuffs; ++i) {
    const double angle = 360.0 * i / kPuffs + dice.Between(-12, 12);
    const double reach = dice.Between(i % 3 == 0 ? 12 : 30, 40);
    smoke += Circle(Polar(reach * spread, angle), dice.Between(8, 17) * swell);
    embers += Sparkle(Polar(47 * spread, angle + 14), dice.Between(3, 8) * (1 - phase));
  }
  const Colour fire = Mix(kLemon, kPumpkin, std::min(1.0, 3 * phase));
  canvas.Move(canvas.box().Centre());
  canvas.Glow({}, 48, kGold.Alpha(1 - phase));
  // With eight frames, the first four (up to 0.375) burn and the rest are smoke.
  canvas.Solid(smoke, phase < 0.45 ? fire : Mix(kStone, kLilac, phase),
               {.outline = 1.5, .shadow = 0.7});
  canvas.Fill(embers, kMoon);
  // The star must stop early: its outer radius, 34 - 40 * phase, would reach zero at 0.85.
  if (phase < 0.45) {
    canvas.Outlined(Star({}, 34 - 40 * phase, 16 - 16 * phase, 8).Turned(90 * phase), kWhite, 2.5,
                    kLemon);
  }
}

// Sunrays, which the game turns behind a prize.
void PaintRays(Canvas& canvas) {
  const double radius = canvas.box().width / 2;
  canvas.Move(canvas.box().Centre());
  Path rays;
  for (int angle = 0; angle < 360; angle += 30) {
    // Wide rays of 18 degrees alternate with narrow ones of 10.
    const double half = angle % 60 == 0 ? 9 : 5;
    rays += Polygon({{}, Polar(radius, angle - half), Polar(radius, angle + half)});
  }
  // The colour fades to nothing at the full radius, so no hard rim shows.
  canvas.Fill(rays,
              Radial({}, radius, {{0, kMoon}, {0.5, kLemon.Alpha(0.55)}, {1, kGold.Alpha(0)}}));
  canvas.Glow({}, radius * 0.75, kMoon.Alpha(0.85));
}

void PaintMergeFlash(Canvas& canvas) {
  canvas.Move(canvas.box().Centre());
  canvas.Glow({}, 64, kLemon);
  canvas.Fill(Sparkle({}, 62) + Sparkle({}, 42).Turned(45), kWhite);
}

void PaintMergeRing(Canvas& canvas) {
  canvas.Move(canvas.box().Centre());
  canvas.Halo(Circle({}, 42), kGold, 10);
  canvas.Stroke(Circle({}, 42), kMoon, 2.5);
  for (int angle = 0; angle < 360; angle += 60) {
    canvas.Solid(Star({0, -52}, 10, 5, 5, 1).Turned(angle), kLemon, {.outline = 1.2});
    canvas.Fill(Sparkle({0, -56}, 6).Turned(angle + 30), kWhite);
  }
}

}  // namespace

void AddBursts(Catalogue& catalogue) {
  AddAnimation(catalogue, {"touch_effect{}.png", 1, 2, {48, 48}, PaintSpark});
  AddAnimation(catalogue, {"explosion_1_{:02}.png", 0, 8, {96, 96}, PaintExplosion});
  catalogue.AddPicture("Pop_Bright.png", {220, 220}, PaintRays);
  catalogue.AddPicture("effect01.png", {130, 130}, PaintMergeFlash);
  catalogue.AddPicture("effect02.png", {130, 130}, PaintMergeRing);
}

}  // namespace assets
