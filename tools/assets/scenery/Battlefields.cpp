/*
 * Paints the battle backgrounds, the grounds and a soft shadow, and enters each painter in the
 * catalogue with its file name and size. Within a painter the order of calls is the depth, from
 * the sky forwards, so moving a call changes what covers what. The stones and specks come from
 * Dice with fixed seeds, which makes them fall alike on every run.
 */
#include "kit/Dice.h"
#include "kit/Motif.h"
#include "kit/Shapes.h"
#include "scenery/Landscape.h"
#include "scenery/Props.h"
#include "scenery/Scenery.h"

namespace assets {
namespace {

// The title bar and the ground hide all of a background but this band.
constexpr Box kView{0, 90, 512, 200};
// 90 + 200 = 290, the lower edge of the band. The layers are placed by subtracting from it, as y
// points down.
constexpr double kHorizon = kView.Bottom();

void PaintOutskirts(Canvas& canvas) {
  Sky(canvas, kView, kMidnight, Mix(kViolet, kMagenta, 0.3));
  Moon(canvas, {400, 146}, 38, kMoon);
  Cloud(canvas, {110, 140}, 0.8, kLilac.Alpha(0.25));
  Town(canvas, kHorizon + 6, 31);
  Mist(canvas, kHorizon, 130, kDusk.Alpha(0.55));
}

void PaintWoods(Canvas& canvas) {
  Sky(canvas, kView, kMidnight, kTeal);
  Moon(canvas, {140, 156}, 42, Lighter(kMint, 0.7));
  Grove(canvas, prop::Fir(), kHorizon - 14, 34, Mix(kDeepTeal, kTeal, 0.35), 2);
  Mist(canvas, kHorizon - 10, 60, kMint.Alpha(0.35));
  Hill(canvas, kHorizon - 32, 5, Mix(kDeepTeal, kTeal, 0.2), 3);
  Grove(canvas, prop::BareTree().Scaled(1.4), kHorizon, 130, Mix(kDeepTeal, kMidnight, 0.5), 6);
  Fireflies(canvas, {0, 170, 512, 110}, 16, 3);
}

// `windows` holds offsets from `foot`, negative upwards. The castle stands at (330, 260), so its
// window at (0, -76) is centred on (330, 184) and its box runs from 178.5 to 189.5 down the
// picture.
void PaintLandmark(Canvas& canvas, const Path& outline, Point foot, const Points& windows) {
  canvas.Fill(outline.Moved(foot), kMidnight);
  for (Point at : windows) {
    // The glow goes beneath its own pane, which keeps the pane at full strength.
    canvas.Glow(foot + at, 12, kGold.Alpha(0.5));
    canvas.Fill(prop::Archway(BoxAround(foot + at, 6, 11)), kGold);
  }
}

void PaintCastle(Canvas& canvas) {
  Sky(canvas, kView, Mix(kMidnight, kWine, 0.2), Mix(kCoral, kWine, 0.3));
  Moon(canvas, {322, 172}, 64, Mix(kMoon, kCoral, 0.4));
  Hill(canvas, kHorizon - 54, 14, Mix(kWine, kDusk, 0.5), 12);
  PaintLandmark(canvas, prop::Castle(), {330, kHorizon - 30},
                {{0, -76}, {-34, -58}, {38, -50}, {-72, -36}, {72, -36}, {-10, -28}, {10, -28}});
  // Comes after the castle so that it lies in front of it, while the hill before lies behind.
  Hill(canvas, kHorizon - 38, 4, Mix(kWine, kNight, 0.72), 2);
  Grove(canvas, prop::BareTree().Scaled(0.7), kHorizon - 6, 170, kMidnight, 4);
  for (Point at : {Point{210, 140}, {160, 170}, {430, 124}}) Stamp(canvas, prop::Bat, at, 0.6, -10);
}

void PaintMoor(Canvas& canvas) {
  Sky(canvas, kView, kMidnight, Mix(kBlue, kSky, 0.4));
  Moon(canvas, {150, 164}, 50, Lighter(kIce, 0.6));
  Cloud(canvas, {380, 160}, 1.1, kIce.Alpha(0.2));
  Hill(canvas, kHorizon - 60, 12, Mix(kBlue, kDusk, 0.5), 8);
  Grove(canvas, prop::Fir().Scaled(0.5), kHorizon - 30, 44, Mix(kBlue, kNight, 0.7), 9);
  PaintLandmark(canvas, prop::Windmill(), {170, kHorizon - 28}, {{0, -44}, {-6, -20}});
  Hill(canvas, kHorizon - 32, 4, Mix(kBlue, kNight, 0.75), 1);
  Railings(canvas, kHorizon, 26, kMidnight);
  Mist(canvas, kHorizon, 50, kIce.Alpha(0.25));
}

// A ground tiles sideways, so only its hills may touch its ends. Feet stand 30 to 40
// points from the top.
void PaintRoad(Canvas& canvas, Colour verge, Colour road) {
  // The road is painted over the verge and begins 13 points lower, which leaves a strip of verge
  // along the top.
  Hill(canvas, 8, 2, verge, 1);
  Hill(canvas, 21, 1.5, road, 2);
}

void PaintVerge(Canvas& canvas, Colour verge) {
  Hill(canvas, 58, 2.5, verge, 3);
  // The box stops 10 points short of either end, so the area given to the grass leaves the joins
  // between tiles free.
  Grass(canvas, {10, 70, 492, 130}, Lighter(verge, 0.15), 5);
}

void PaintCobbledRoad(Canvas& canvas) {
  constexpr Colour kVerge = Mix(kDeepTeal, kTeal, 0.3);
  PaintRoad(canvas, kVerge, Mix(kSlate, kDusk, 0.4));
  Dice dice(4);
  for (int row = 0; row < 4; ++row) {
    // Even rows start at -16 and odd rows at 0, which staggers the joints. Sixteen stones of 32
    // fill an odd row exactly; an even row takes seventeen, the first and last cut by the
    // picture's ends.
    for (double x = row % 2 * 16 - 16; x < 512; x += 32) {
      // Rolled even for a split stone, whose shade is fixed, so that the later stones' shades do
      // not depend on the split test.
      const Colour stone = kStone.Alpha(dice.Between(0.15, 0.55));
      // The stone at 496 shows its left 16 points and the one at -16 its right 16; side by side,
      // two tiles make them one stone, so both need the same opacity.
      const bool split = x < 0 || x + 32 > 512;  // Its two halves must match.
      // Each stone takes 29 of its 32 points across and 6.5 of its 8 down, and the road shows
      // through as mortar.
      canvas.Fill(RoundedRect({x + 1.5, 26 + 8.0 * row, 29, 6.5}, 3.2),
                  split ? kStone.Alpha(0.3) : stone);
    }
  }
  // Follows the stones because it is the nearer layer; the props then stand on top of it.
  PaintVerge(canvas, kVerge);
  Stamp(canvas, prop::JackOLantern, {90, 90}, 0.75);
  Stamp(canvas, prop::Headstone, {250, 96}, 0.8, -6);
  Stamp(canvas, prop::Candles, {420, 88}, 0.8);
}

void PaintDirtTrack(Canvas& canvas) {
  constexpr Colour kVerge = Mix(kDeepTeal, kMoss, 0.35);
  PaintRoad(canvas, kVerge, Mix(kWood, kDusk, 0.45));
  Dice dice(6);
  for (int i = 0; i < 50; ++i) {
    // The centre stays between 10 and 502 across, so even the widest speck, 7 to either side,
    // keeps within 3 and 509 and never crosses a join.
    const Point at = dice.Within({10, 28, 492, 28});
    canvas.Fill(Ellipse(at, dice.Between(2, 7), 1.6), (i % 2 ? kSand : kInk).Alpha(0.22));
  }
  PaintVerge(canvas, kVerge);
  Stamp(canvas, prop::Toadstools, {70, 88});
  Stamp(canvas, prop::Bone, {210, 78}, 1, -15);
  Stamp(canvas, prop::GraveCross, {380, 100}, 0.8, 8);
}

void PaintShadow(Canvas& canvas) {
  // The smaller ellipse lies over the larger, so the opacity is 0.22 at the rim and 1 - 0.78 *
  // 0.78, about 0.39, in the middle, which softens the edge.
  for (double scale : {1.0, 0.8}) {
    canvas.Fill(Ellipse(canvas.box().Centre(), 26 * scale, 7 * scale), kInk.Alpha(0.22));
  }
}

}  // namespace

void AddBattlefields(Catalogue& catalogue) {
  constexpr Size kBackground{512, 480}, kGround{512, 200};
  catalogue.AddPicture("Background1.png", kBackground, PaintOutskirts);
  catalogue.AddPicture("Background2.png", kBackground, PaintWoods);
  catalogue.AddPicture("Background3.png", kBackground, PaintCastle);
  catalogue.AddPicture("Background4.png", kBackground, PaintMoor);
  catalogue.AddPicture("Bg_Game_01_ground.png", kGround, PaintCobbledRoad);
  catalogue.AddPicture("Bg_Game_02_ground.png", kGround, PaintDirtTrack);
  catalogue.AddPicture("Shadow_Couple.png", {64, 16}, PaintShadow);
}

}  // namespace assets
