/*
 * Paints the large pictures that carry the name or set the scene, and registers them with the
 * catalogue. Wordmark builds the name from pen strokes, and the title block and the logo stamp it
 * at their own scale; the share picture gets it through the title block. The two full scenes are
 * painted from far to near, so reordering their calls changes what covers what. NightDisc is the
 * common backdrop of the logo and the window icon.
 */
#include <utility>
#include <vector>

#include "creatures/Creatures.h"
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
  // SVG-style path data; null leaves a space for the pumpkin.
  const char* stroke;
  // The advance before the gap is added. Zero also marks the letter that gets a flame as its dot,
  // so no other letter may have width 0.
  double width;
  // A positive lift raises the letter above the common baseline and a negative one lowers it; tilt
  // is in degrees, clockwise when positive.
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
  // The widths add up to 265 and the nine gaps to 157.5, together 422.5. Starting at -211, about
  // half of that, centres the name; work it out again when a letter or the gap changes.
  double x = -211;
  for (const Letter& letter : kName) {
    const Point at{x, -letter.lift};
    if (letter.stroke) strokes += Path(letter.stroke).Turned(letter.tilt).Moved(at);
    if (!letter.stroke) pumpkin = at + Point{letter.width / 2, 6};
    // The stem is 37 tall and leans left by 3 degrees, which shifts its top by about 2; the dot
    // follows that lean.
    if (letter.width == 0) dot = at + Point{-2, -50};
    x += letter.width + kGap;
  }
  const Path sides = strokes + strokes.Moved({0, 3}) + strokes.Moved({0, 6});
  // The widths shrink from 33 to 27 to 13, so each layer leaves a border of the one before: 3 of
  // ink, then a plum band around the letters.
  canvas.Stroke(sides, kInk, kPen + 20);
  canvas.Stroke(sides, kPlum, kPen + 14);
  InkedLine(canvas, sides, Darker(kPumpkin, 0.45), kPen, 3);
  canvas.Stroke(strokes, Vertical({0, -70, 0, 70}, kLemon, kPumpkin), kPen);
  canvas.Stroke(strokes.Moved({-2, -2.5}), Vertical({0, -70, 0, 60}, kWhite, kMoon.Alpha(0)), 3);
  Stamp(canvas, prop::JackOLantern, pumpkin, 1.42, 5);
  Stamp(canvas, prop::Flame, dot, 1.7);
}

// A monster in a group picture; a negative scale turns it to face left.
struct Sitter {
  int monster;
  Point feet;
  double scale;
};

void PaintSitter(Canvas& canvas, const Sitter& sitter) {
  const auto scope = canvas.At(sitter.feet);
  // At takes a single factor for both axes, and a negative one would also turn the monster upside
  // down. Scaling here flips x alone.
  canvas.Scale(sitter.scale, std::abs(sitter.scale));
  DrawMonster(canvas, sitter.monster, {});
}

void PaintOnLawn(Canvas& canvas, const std::vector<Sitter>& sitters) {
  for (const Sitter& sitter : sitters) {
    const double size = std::abs(sitter.scale);
    // The shadow needs positive radii whichever way the monster faces: a scale of -1.15 gives 36.8
    // by 6.9. It is painted first so that the feet stand on it.
    canvas.Fill(Ellipse(sitter.feet - Point{0, 3}, 32 * size, 6 * size), kInk.Alpha(0.35));
    PaintSitter(canvas, sitter);
  }
}

// Over the ribbon that carries the name, in the player's language, so it has no lettering of its
// own: the chiefs of the town, gathered behind the ribbon, their feet hidden by it.
void PaintEmblem(Canvas& canvas) {
  canvas.Glow({220, 124}, 112, kGold.Alpha(0.5));
  canvas.Glow({220, 120}, 76, kMoon.Alpha(0.45));
  for (const auto& [at, size] : {std::pair<Point, double>{{96, 40}, 7},
                                 {{350, 52}, 9},
                                 {{300, 12}, 6},
                                 {{26, 100}, 6},
                                 {{416, 98}, 7},
                                 {{146, 14}, 5}}) {
    canvas.Fill(Sparkle(at, size), kLemon);
  }
  Stamp(canvas, prop::Bat, {404, 30}, 0.9, 14);
  Stamp(canvas, prop::Bat, {40, 46}, 0.7, -18);
  Stamp(canvas, prop::Bat, {356, 10}, 0.5, 6);
  Stamp(canvas, prop::Headstone, {64, 184}, 1.6, -8);
  Stamp(canvas, prop::GraveCross, {380, 186}, 1.4, 7);
  for (const Sitter& sitter :
       {Sitter{28, {122, 194}, 1.4}, {40, {320, 196}, -1.45}, {27, {220, 198}, 1.9}}) {
    PaintSitter(canvas, sitter);
  }
  Stamp(canvas, prop::JackOLantern, {32, 176}, 1.6, -8);
  Stamp(canvas, prop::JackOLantern, {410, 178}, 1.5, 9);
}

void PaintTitle(Canvas& canvas) {
  Stamp(canvas, prop::Bat, {404, 52}, 0.9, 14);
  Stamp(canvas, prop::Bat, {40, 50}, 0.7, -18);
  for (const Sitter& sitter :
       {Sitter{28, {136, 112}, 1.1}, {27, {222, 96}, 1.25}, {40, {312, 120}, -1.2}}) {
    PaintSitter(canvas, sitter);
  }
  Stamp(canvas, Wordmark, {220, 172}, 0.94);
}

// The game writes its name, in the player's language, five points above the middle.
void PaintRibbon(Canvas& canvas) {
  // Paired(160) mirrors about the middle of a picture 320 wide, so x 60 also appears at 260.
  canvas.Solid(Path("M 60 22 L 4 24 18 44 4 66 60 62 Z").Paired(160), Darker(kWine, 0.3));
  canvas.Outlined(Path("M 38 54 L 60 62 60 50 Z").Paired(160), Darker(kWine, 0.7), 1.2);
  canvas.Solid(Path("M 38 10 Q 160 0 282 10 L 282 55 Q 160 47 38 55 Z"), kWine, {.shadow = 0.6});
  canvas.Fill(Sparkle({60, 31}, 8).Paired(160), kGold);
}

void NightDisc(Canvas& canvas, const Path& outline, Box box) {
  canvas.Outlined(outline, Vertical(box, kNight, kViolet), 4);
  // The clip ends when this function returns, so callers can let figures and stones stand out past
  // the rim.
  const auto inside = canvas.Inside(outline);
  Stars(canvas, box, 4);
  Moon(canvas, box.At(0.5, 0.44), box.width * 0.33, kMoon);
  Hill(canvas, box.At(0, 0.8).y, 4, Darker(kTeal, 0.4), 2);
}

void PaintLogo(Canvas& canvas) {
  const Box badge = BoxAround({150, 86}, 160, 160);
  NightDisc(canvas, RoundedRect(badge, 80), badge);
  Stamp(canvas, prop::Headstone, {134, 140}, 1.7, -4);
  DrawMonster(canvas, 1, {178, 148}, 0.62);
  Stamp(canvas, Wordmark, {150, 222}, 0.62);
}

void PaintWindowIcon(Canvas& canvas) {
  const Box box = canvas.box().Inset(5);
  NightDisc(canvas, RoundedRect(box, 26), box);
  DrawMonster(canvas, 27, {64, 115}, 1.35);
}

void PaintTitleScreen(Canvas& canvas) {
  Sky(canvas, {0, 0, 512, 620}, Darker(kMidnight, 0.3), Mix(kViolet, kMagenta, 0.3));
  Moon(canvas, {256, 232}, 138, kMoon);
  Cloud(canvas, {70, 170}, 1.3, kLilac.Alpha(0.3));
  Cloud(canvas, {450, 120}, 1, kLilac.Alpha(0.25));
  Town(canvas, 590, 11);
  Churchyard(canvas, 625);
  PaintOnLawn(canvas, {{52, {122, 656}, 1.1},
                       {45, {396, 656}, -1.15},
                       {1, {210, 660}, 0.95},
                       {10, {302, 660}, -1}});
  // Painted after the first group, this nearer hill starts the foreground; what follows stands in
  // front of it.
  Hill(canvas, 840, 12, Darker(kDeepTeal, 0.35), 9);
  Stamp(canvas, prop::LampPost, {56, 812}, 1.8);
  Stamp(canvas, prop::Headstone, {474, 770}, 1.6, 6);
  PaintOnLawn(canvas, {{59, {440, 800}, -1.05}});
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
  PaintOnLawn(canvas, {{52, {152, 452}, 1.2},
                       {45, {362, 452}, -1.25},
                       {1, {66, 496}, 1.2},
                       {59, {448, 498}, -1.25},
                       {81, {256, 500}, 1.6}});
  Fireflies(canvas, {0, 340, 512, 170}, 14, 5);
  // The shift centres the 440-wide title in 512, as 36 + 440 + 36. The scope needs a name: a
  // temporary would end before the title is painted.
  const auto title = canvas.At({36, 22});
  PaintTitle(canvas);
}

}  // namespace

void AddTitles(Catalogue& catalogue) {
  // The painters use fixed coordinates, so a size changed here needs its painter changed too.
  catalogue.AddPicture("Main_Bg.png", kScreen, PaintTitleScreen);
  catalogue.AddPicture("Main_Title_1.png", {440, 200}, PaintEmblem);
  catalogue.AddPicture("Main_Title_2.png", {320, 70}, PaintRibbon);
  catalogue.AddPicture("Logo.png", {300, 244}, PaintLogo);
  catalogue.AddPicture("icon.png", {128, 128}, PaintWindowIcon);
  catalogue.AddPicture("screenshot.png", {512, 512}, PaintSharePicture);
}

}  // namespace assets
