/*
 * Paints the wide background rows and a small heap of sand, and registers them with the catalogue.
 * A row is built from back to front: a backdrop, the things standing on the floor line, a veil
 * that dims them and, except at dawn, the floor. The floor has to come last because it hides feet,
 * posts and rock bases that reach below kFloor. AddRow wraps each painter in the same size and
 * rounded clip.
 */
#include "kit/Dice.h"
#include "kit/Motif.h"
#include "kit/Shapes.h"
#include "scenery/Landscape.h"
#include "scenery/Props.h"
#include "scenery/Scenery.h"

// The backgrounds of the monster list. Figures are written along the top of each and a monster runs
// along the bottom, so everything behind the floor is kept dim.
namespace assets {
namespace {

constexpr Size kRow{504, 122};
constexpr double kFloor = 104;
// A star among the figures would read as a plus sign.
constexpr Box kStarrySky{0, 32, kRow.width, kRow.height - 32};

void PaintFloor(Canvas& canvas, Colour top, Colour below) {
  // Wider and deeper than the canvas, so that its outline falls outside at the sides and bottom.
  canvas.Outlined(Rect({-5, kFloor, 520, 30}), below, 1.2);
  Path turf = Rect({0, kFloor, kRow.width, 8});
  // Ellipses 18 across at steps of 18 touch to form a scalloped edge. The first and last are
  // centred on the canvas edges, at 0 and 504.
  for (double x = 0; x < kRow.width + 9; x += 18) turf += Ellipse({x, kFloor + 8}, 9, 4);
  canvas.Fill(turf, top);
  canvas.Fill(Rect({0, kFloor, kRow.width, 2}), Lighter(top, 0.25));
}

// Dims only what is already painted, so its place among the calls decides what stays bright.
void Veil(Canvas& canvas, Colour colour) { canvas.Fill(Rect(canvas.box()), colour); }

void PaintStreet(Canvas& canvas) {
  // Stars fill the top 0.8 of the box, 72 of its 90, and so stop exactly at the floor line, 104.
  Sky(canvas, kStarrySky, kNight, Mix(kViolet, kMagenta, 0.2));
  Moon(canvas, {214, 46}, 14, kMoon);
  // The feet stand at 100, but the walls run 8 * 0.58 further, to 104.6, just under the floor.
  Rooftops(canvas, kFloor - 4, 0.58, Mix(kNight, kDusk, 0.5), kGold.Alpha(0.6), 21);
  Railings(canvas, kFloor, 18, kMidnight);
  Stamp(canvas, prop::LampPost, {150, kFloor}, 0.78);
  Stamp(canvas, prop::JackOLantern, {356, kFloor}, 0.62);
  Stamp(canvas, prop::Headstone, {24, kFloor}, 0.75, -5);
  Veil(canvas, kNight.Alpha(0.18));
  PaintFloor(canvas, Darker(kTeal, 0.3), Darker(kBark, 0.3));
}

void PaintGraveyard(Canvas& canvas) {
  Sky(canvas, kStarrySky, kNight, Mix(kBlue, kTeal, 0.45));
  Grove(canvas, prop::Fir().Scaled(0.5), 92, 26, Mix(kNight, kBlue, 0.3), 3);
  // Covers the feet of the firs, which stand at 92.
  Hill(canvas, 88, 4, Mix(kDeepTeal, kBlue, 0.2), 5);
  Grove(canvas, prop::BareTree().Scaled(0.65), kFloor, 150, kMidnight, 8);
  Stamp(canvas, prop::GraveCross, {112, kFloor}, 0.8, -7);
  Stamp(canvas, prop::Headstone, {196, kFloor}, 0.75, 5);
  Stamp(canvas, prop::Candles, {222, kFloor}, 0.7);
  Stamp(canvas, prop::Toadstools, {356, kFloor}, 0.9);
  Veil(canvas, kNight.Alpha(0.22));
  // After the veil, so that the lights keep their full strength.
  Fireflies(canvas, {0, 36, 380, 60}, 7, 2);
  PaintFloor(canvas, Darker(kTeal, 0.3), Darker(kBark, 0.3));
}

void PaintCrypt(Canvas& canvas) {
  Veil(canvas, Mix(kMidnight, kWine, 0.2));
  Bricks(canvas, canvas.box(), {34, 15}, kCoral.Alpha(0.17), 6);
  for (double x = 26; x < kRow.width; x += 104) {
    const Path niche = prop::Archway({x, 36, 52, 70});
    // The frame is stroked first, and the niche then covers the inner half of it.
    InkedLine(canvas, niche, Mix(kSlate, kWine, 0.25), 6, 1);
    canvas.Fill(niche, Darker(kMidnight, 0.2));
    canvas.Glow({x + 26, 84}, 44, kPumpkin.Alpha(0.35));
    Stamp(canvas, prop::Candles, {x + 26, kFloor - 2}, 0.95);
  }
  Veil(canvas, kNight.Alpha(0.2));
  PaintFloor(canvas, Mix(kSlate, kWine, 0.15), kMidnight);
}

// Teeth of rock that hang from `y`, or rise from it when `length` is negative.
void PaintDripstones(Canvas& canvas, double y, double length, Colour colour, uint32_t seed) {
  Dice dice(seed);
  // Bases are 36 wide and at most 40 apart, so the rock is nearly unbroken. With a length of -64
  // the tips rise between 22.4 and 64 above `y`.
  for (double x = 0; x < kRow.width; x += dice.Between(16, 40)) {
    const double reach = length * dice.Between(0.35, 1);
    canvas.Fill(Polygon({{x - 18, y},
                         {x + 18, y},
                         {x + 4, y + reach / 2},
                         {x, y + reach},
                         {x - 5, y + reach / 2}},
                        4),
                colour);
  }
}

void PaintCavern(Canvas& canvas) {
  canvas.Fill(Rect(canvas.box()), Vertical(canvas.box(), kNight, Mix(kDusk, kMagenta, 0.35)));
  PaintDripstones(canvas, kFloor + 4, -64, Mix(kNight, kMagenta, 0.14), 1);
  PaintDripstones(canvas, -4, 62, kMidnight, 2);
  for (double x : {30, 138, 226, 356}) Stamp(canvas, prop::Crystals, {x, kFloor + 2}, 1.1);
  Veil(canvas, kNight.Alpha(0.22));
  PaintFloor(canvas, Mix(kSlate, kViolet, 0.3), kMidnight);
}

// After the last monster: dawn comes to the town.
void PaintDawn(Canvas& canvas) {
  Sky(canvas, kStarrySky, kNight, Mix(kWine, kPumpkin, 0.5));
  // Feet below the bottom edge leave just the upper parts of the houses in view; the tallest reach
  // up to 74.
  Rooftops(canvas, kRow.height + 4, 0.4, kMidnight, kGold.Alpha(0.5), 14);
  // The closing words are written on this.
  canvas.Outlined(RoundedRect({160, 24, 244, 91}, kCorner), kNight.Alpha(0.92), 1.2);
}

// The painter's pointer is captured by value, so the picture can be painted after this call
// returns. The clip comes first, to trim whatever the painter draws past the edges.
void AddRow(Catalogue& catalogue, const char* name, void (*paint)(Canvas&)) {
  catalogue.AddPicture(name, kRow, [=](Canvas& canvas) {
    canvas.Clip(RoundedRect(canvas.box().Inset(0, 0.5), kCorner - 3));
    paint(canvas);
  });
}

// The heap that the laser digs in.
void PaintSand(Canvas& canvas) {
  canvas.Solid(Path("M 3 24 Q 10 15 20 12 Q 27 2 36 7 Q 45 13 54 7 Q 64 3 70 12 Q 81 15 87 24 Z"),
               kSand, {.outline = 1.5});
  // The first element names its type so that the type of the whole list can be deduced.
  for (Point at : {Point{25, 16}, {48, 19}, {64, 15}}) {
    canvas.Solid(Ellipse(at, 4, 2.8), kGold, {.outline = 0.9});
  }
  canvas.Fill(Circle({36, 15}, 1) + Circle({15, 21}, 1) + Circle({74, 20}, 1.2), kWood);
}

}  // namespace

void AddRows(Catalogue& catalogue) {
  AddRow(catalogue, "bg2_1.png", PaintStreet);
  AddRow(catalogue, "bg2_2.png", PaintGraveyard);
  AddRow(catalogue, "bg1_1.png", PaintCrypt);
  AddRow(catalogue, "bg1_2.png", PaintCavern);
  AddRow(catalogue, "last_bg.png", PaintDawn);
  // Added directly, since AddRow would force the row size on it.
  catalogue.AddPicture("sand.png", {90, 26}, PaintSand);
}

}  // namespace assets
