#include "interface/Interface.h"
#include "interface/Plates.h"
#include "kit/Motif.h"
#include "kit/Shapes.h"
#include "scenery/Landscape.h"
#include "scenery/Props.h"

namespace assets {
namespace {

// A letter of the name as a pen stroke: its baseline at y 0, its left edge at x 0.
struct Letter {
  const char* stroke;
  double width;
  double lift, tilt;
};

constexpr Letter kName[] = {
    {"M 48 -64 C 30 -84 0 -70 0 -34 C 0 6 48 10 50 -14 L 50 -30 30 -30", 50, -2, -5},
    {"M 0 0 L 0 -40 M 0 -20 Q 6 -42 21 -39", 20, 3, 2},
    {"M 0 0 L 0 -37", 0, 9, -3},
    {"M 0 0 L 0 -40 M 0 -22 C 2 -44 23 -46 23 -25 L 23 0 M 23 -22 C 25 -44 46 -46 46 -25 L 46 0",
     46, 10, 1},
    {"M 0 -68 L 0 0 M 0 -25 C 8 -48 31 -42 31 -20 C 31 2 8 6 0 -10", 31, 14, -2},
    {"M 0 -68 L 0 -10 Q 0 0 7 0", 6, 11, 2},
    {"M 2 -18 L 30 -22 C 30 -48 0 -46 0 -20 C 0 0 18 4 28 -3", 30, 12, -2},
    {"M 6 -58 L 6 -12 Q 6 2 19 -1 M -2 -39 L 19 -39", 18, 7, 3},
    {nullptr, 36, 5, 6},  // A jack-o'-lantern stands in for the o.
    {"M 0 0 L 0 -40 M 0 -22 C 3 -45 28 -47 28 -25 L 28 0", 28, -1, 4},
};

// The game's name, 430 points wide, its baseline centred on the origin.
void Wordmark(Canvas& canvas) {
  constexpr double kGap = 17.5, kPen = 13;
  Path strokes;
  Point pumpkin, dot;
  double x = -211;
  for (const Letter& letter : kName) {
    const Point at{x, -letter.lift};
    if (letter.stroke) strokes += Path(letter.stroke).Turned(letter.tilt).Moved(at);
    if (!letter.stroke) pumpkin = at + Point{letter.width / 2, 6};
    if (letter.width == 0) dot = at + Point{-2, -50};
    x += letter.width + kGap;
  }
  const Path sides = strokes + strokes.Moved({0, 3}) + strokes.Moved({0, 6});
  canvas.Stroke(sides, kInk, kPen + 20);
  canvas.Stroke(sides, kPlum, kPen + 14);
  InkedLine(canvas, sides, Darker(kPumpkin, 0.45), kPen, 3);
  canvas.Stroke(strokes, Vertical({0, -70, 0, 70}, kLemon, kPumpkin), kPen);
  canvas.Stroke(strokes.Moved({-2, -2.5}), Vertical({0, -70, 0, 60}, kWhite, kMoon.Alpha(0)), 3);
  Stamp(canvas, prop::JackOLantern, pumpkin, 1.42, 5);
  Stamp(canvas, prop::Flame, dot, 1.7);
}

void PaintTitle(Canvas& canvas) {
  Stamp(canvas, prop::Bat, {372, 62}, 1.2, 14);
  Stamp(canvas, prop::Bat, {58, 56}, 0.8, -18);
  Stamp(canvas, Wordmark, {220, 172}, 0.94);
}

// The game writes its name, in the player's language, five points above the middle.
void PaintRibbon(Canvas& canvas) {
  canvas.Solid(Path("M 60 22 L 4 24 18 44 4 66 60 62 Z").Paired(160), Darker(kWine, 0.3));
  canvas.Outlined(Path("M 38 54 L 60 62 60 50 Z").Paired(160), Darker(kWine, 0.7), 1.2);
  canvas.Solid(Path("M 38 10 Q 160 0 282 10 L 282 55 Q 160 47 38 55 Z"), kWine, {.shadow = 0.6});
  canvas.Fill(Sparkle({60, 31}, 8).Paired(160), kGold);
}

void NightDisc(Canvas& canvas, const Path& outline, Box box) {
  canvas.Outlined(outline, Vertical(box, kNight, kViolet), 4);
  const auto inside = canvas.Inside(outline);
  Stars(canvas, box, 4);
  Moon(canvas, box.At(0.5, 0.44), box.width * 0.33, kMoon);
  Hill(canvas, box.At(0, 0.8).y, 4, Darker(kTeal, 0.4), 2);
}

void PaintLogo(Canvas& canvas) {
  const Box badge = BoxAround({150, 86}, 160, 160);
  NightDisc(canvas, RoundedRect(badge, 80), badge);
  Stamp(canvas, prop::Headstone, {142, 140}, 1.7, -4);
  Stamp(canvas, prop::JackOLantern, {180, 146}, 1);
  Stamp(canvas, Wordmark, {150, 222}, 0.62);
}

void PaintWindowIcon(Canvas& canvas) {
  const Box box = canvas.box().Inset(5);
  NightDisc(canvas, RoundedRect(box, 26), box);
  Stamp(canvas, prop::JackOLantern, {64, 110}, 2.3);
}

void PaintTitleScreen(Canvas& canvas) {
  Sky(canvas, {0, 0, 512, 620}, Darker(kMidnight, 0.3), Mix(kViolet, kMagenta, 0.3));
  Moon(canvas, {256, 232}, 138, kMoon);
  Cloud(canvas, {70, 170}, 1.3, kLilac.Alpha(0.3));
  Cloud(canvas, {450, 120}, 1, kLilac.Alpha(0.25));
  Town(canvas, 590, 11);
  Churchyard(canvas, 625);
  Hill(canvas, 840, 12, Darker(kDeepTeal, 0.35), 9);
  Stamp(canvas, prop::LampPost, {48, 790}, 1.9);
  Stamp(canvas, prop::Headstone, {452, 790}, 1.6, 6);
  Stamp(canvas, prop::GraveCross, {96, 884}, 1.6, -8);
  Stamp(canvas, prop::JackOLantern, {420, 880}, 1.7);
  Stamp(canvas, prop::JackOLantern, {470, 892}, 1.1, 8);
  Stamp(canvas, prop::Toadstools, {40, 890}, 1.6);
  Stamp(canvas, prop::Candles, {150, 890}, 1.3);
  Fireflies(canvas, {0, 560, 512, 340}, 22, 5);
}

void PaintSharePicture(Canvas& canvas) {
  Sky(canvas, {0, 0, 512, 400}, kMidnight, Mix(kViolet, kMagenta, 0.3));
  Moon(canvas, {256, 130}, 100, kMoon);
  Town(canvas, 370, 11);
  Churchyard(canvas, 405);
  Stamp(canvas, Wordmark, {256, 170});
}

}  // namespace

void AddTitles(Catalogue& catalogue) {
  catalogue.AddPicture("Main_Bg.png", kScreen, PaintTitleScreen);
  catalogue.AddPicture("Main_Title_1.png", {440, 200}, PaintTitle);
  catalogue.AddPicture("Main_Title_2.png", {320, 70}, PaintRibbon);
  catalogue.AddPicture("Logo.png", {300, 244}, PaintLogo);
  catalogue.AddPicture("icon.png", {128, 128}, PaintWindowIcon);
  catalogue.AddPicture("screenshot.png", {512, 512}, PaintSharePicture);
}

}  // namespace assets
