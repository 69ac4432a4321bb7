#include "creatures/Glows.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "creatures/Monsters.h"

// A glow is drawn in front of its monster, so it keeps to the edges and leaves the face clear. Its
// loop can be as short as 0.15 s: in that time each mote only moves on to its neighbour's place.
namespace assets::creatures {
namespace {

constexpr Point kMiddle = {kMonsterSize.width / 2, kMonsterSize.height / 2};
constexpr Point kGround = {kMiddle.x, kMonsterSize.height - 8};

struct Mote {
  Point at;
  double size;
  double degrees = 0;
};

// Where a mote is when it is `t` of the way along its whole course.
using Course = Mote (*)(double t);

Mote Circling(double t) {
  const Point direction = Polar(1, 360 * t);
  return {kMiddle + Point{34 * direction.x, 30 * direction.y}, 0.85 + 0.2 * Wave(3 * t),
          25 * Wave(2 * t)};
}

// Up the left side in the first half of the course, and up the right in the second.
Mote Rising(double t) {
  const double side = t < 0.5 ? -1 : 1, height = std::fmod(2 * t, 1);
  return {{kMiddle.x + side * (30 + 4 * Wave(1.5 * height + 0.2 * side)), kGround.y - 62 * height},
          1.1 * std::sqrt(Wave(height / 2)),
          20 * Wave(height)};
}

Mote Falling(double t) { return Rising(std::fmod(2 - t, 1)); }

// A tilted ring round the waist, which shrinks to nothing where it passes behind.
Mote Orbiting(double t) {
  const Point direction = Polar(1, 360 * t);
  return {kMiddle + Point{35 * direction.x, 12 + 13 * direction.y - 9 * direction.x},
          std::clamp(1.1 + 1.3 * direction.y, 0.0, 1.1), 25 * Wave(t)};
}

// Motifs are about five points in radius.
Path Twinkle() { return Sparkle({}, 6.2); }
Path SmallStar() { return Star({}, 5.6, 2.7, 5, 0.7); }
Path SmallHeart() { return Heart({}, 4.6); }
Path Bubble() { return Circle({}, 3.8).Without(Circle({0.4, 0.4}, 2.4)); }
Path Ember() { return Path("M 0 5 C -6 5 -4 -2 0 -7 C 0 -2 3 -3 3 -4 C 5 1 4 5 0 5 Z"); }
Path Bolt() { return Path("M 2 -6.5 L -4 1 L -.6 1 L -2 6.5 L 4 -1.4 L .6 -1.4 Z"); }
Path SmallLeaf() { return Leaf({-3.5, 3.5}, 10, -45); }
Path Snowflake() { return Star({}, 5.8, 1.9, 6); }
Path Crescent() { return Path("M 1 -5 C -7 -5 -7 5 1 5 Q 3.5 5 5 2.5 C -2 4 -3 -2 1 -5 Z"); }
Path Diamond() { return Star({}, 5.2, 3, 2); }
Path SmallBat() {
  return Path("M 0 -1 L 1.4 -3 L 2 -1 Q 4 -4 6.5 -1.5 L 6 2 Q 4 0 3 2.5 Q 1 1.5 0 4 Z").Paired();
}

struct Glow {
  int frame_count;
  Colour colour;
  Path (*motif)();
  Course course;
  int motes;
};

constexpr std::array<Glow, 11> kGlows{{
    {9, kGold, Twinkle, Circling, 10},
    {6, kSky, Bubble, Rising, 10},
    {6, kPumpkin, Ember, Rising, 10},
    {5, kLemon, Bolt, Circling, 12},
    {7, kLime, SmallLeaf, Falling, 8},
    {7, kPink, SmallHeart, Rising, 8},
    {7, kIce, Snowflake, Falling, 10},
    {6, kMagenta, Diamond, Circling, 12},
    {24, kLemon, SmallStar, Orbiting, 6},
    {15, kLilac, SmallBat, Orbiting, 7},
    {8, kMint, Crescent, Circling, 9},
}};

void PaintAura(Canvas& canvas, Colour colour, double phase) {
  const Colour light = colour.Alpha(0.3 + 0.04 * Wave(phase)), none = colour.Alpha(0);
  const auto scope = canvas.At(kMiddle);
  canvas.Scale(kMiddle.x, kMiddle.y);
  canvas.Fill(Circle({}, 1), Radial({}, 1, {{0.58, none}, {0.84, light}, {1, none}}));
}

void PaintMote(Canvas& canvas, const Glow& glow, const Mote& mote) {
  if (mote.size < 0.1) return;
  const auto scope = canvas.At(mote.at, mote.size, mote.degrees);
  canvas.Glow({}, 7, glow.colour.Alpha(0.8));
  canvas.Outlined(glow.motif(), Radial({}, 5, {{0, Lighter(glow.colour, 0.85)}, {1, glow.colour}}),
                  0.5, Darker(glow.colour, 0.5));
}

void PaintGlow(Canvas& canvas, const Glow& glow, double phase) {
  PaintAura(canvas, glow.colour, phase);
  for (int mote = 0; mote < glow.motes; ++mote)
    PaintMote(canvas, glow, glow.course((mote + phase) / glow.motes));
}

}  // namespace

void AddGlows(Catalogue& catalogue) {
  int number = 0;
  for (const Glow& glow : kGlows) {
    ++number;
    for (int frame = 0; frame < glow.frame_count; ++frame) {
      catalogue.AddPicture(fmt::format("ev{}_{}.png", number, frame), kMonsterSize,
                           [&glow, frame](Canvas& canvas) {
                             PaintGlow(canvas, glow, 1.0 * frame / glow.frame_count);
                           });
    }
  }
}

}  // namespace assets::creatures
