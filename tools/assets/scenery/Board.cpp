#include "kit/Motif.h"
#include "kit/Shapes.h"
#include "scenery/Landscape.h"
#include "scenery/Props.h"
#include "scenery/Scenery.h"

namespace assets {
namespace {

constexpr Colour kLawn = Mix(kDeepTeal, kTeal, 0.22);

// A row of four places leaves a gap at either end, whose ground is at `y`.
void PaintLawn(Canvas& canvas, double y) {
  const Box box = canvas.box();
  canvas.Fill(Rect(box), Vertical(box, kLawn, Darker(kDeepTeal, 0.1)));
  Grass(canvas, box, kTeal.Alpha(0.28), 8);
  Stamp(canvas, prop::LampPost, {24, y}, 0.85);
  Stamp(canvas, prop::Toadstools, {36, y + 6}, 0.7);
  Stamp(canvas, prop::GraveCross, {490, y - 10}, 1, 6);
  Stamp(canvas, prop::JackOLantern, {482, y + 6}, 0.8);
  Fireflies(canvas, box, 12, 4);
}

// The wall between the monster list and the lawn.
void PaintWall(Canvas& canvas) {
  const Box shadow{0, 14, 512, 16};
  canvas.Fill(Rect(shadow), Vertical(shadow, kInk.Alpha(0.5), kInk.Alpha(0)));
  canvas.Fill(Rect({0, 0, 512, 16}), kInk);
  for (double x = -20; x < 512; x += 46) {
    canvas.Solid(RoundedRect({x + 1, 2, 44, 12}, 4), kSlate, {.outline = 0, .shadow = 1.5});
  }
  const Path moss("M -16 2 L 16 2 Q 17 9 11 8 Q 9 15 4 9 Q -1 19 -5 9 Q -16 12 -16 2 Z");
  for (double x : {62, 214, 330, 468}) {
    canvas.Solid(moss.Moved({x, 0}), Mix(kMoss, kTeal, 0.4), {.outline = 1});
  }
}

Catalogue::Painter WalledLawn(double gap_y) {
  return [=](Canvas& canvas) {
    PaintLawn(canvas, gap_y);
    PaintWall(canvas);
  };
}

// A plot with a dim headstone, which a monster hides.
void PaintPlace(Canvas& canvas) {
  const Path plot = RoundedRect(canvas.box().Inset(2.5, 1.5), kCorner + 2);
  canvas.Fill(plot, kMidnight.Alpha(0.3));
  canvas.Stroke(plot, kMint.Alpha(0.14), 1.2);
  canvas.Translucent(0.22, [&] { Stamp(canvas, prop::Headstone, {50, 58}, 1.15); });
}

// The slab that a monster stands on.
void PaintSlab(Canvas& canvas) {
  const Point top{46, 55};
  constexpr Colour kSlab = Mix(kStone, kViolet, 0.22);
  const Path face = Ellipse(top, 39, 12.5);
  canvas.Fill(Ellipse(top + Point{0, 11}, 45, 13), kInk.Alpha(0.35));
  canvas.Outlined(face + Rect({7, 55, 78, 8}) + face.Moved({0, 8}), Darker(kSlab, 0.5));
  canvas.Stroke(Path("M 18 64 L 18 71 M 36 67 L 36 75").Paired(46), kInk.Alpha(0.5), 1.2);
  canvas.Fill(face, Lighter(kSlab, 0.15));
  canvas.Fill(Ellipse(top, 33, 9.3), Darker(kSlab, 0.22));
  canvas.Fill(Ellipse(top + Point{0, 1}, 31, 8), Darker(kSlab, 0.08));
}

// Starless, because it shows only through the cracks between the rows.
void PaintBackdrop(Canvas& canvas) {
  canvas.Fill(Rect(canvas.box()), Vertical(canvas.box(), Darker(kMidnight, 0.4), kMidnight));
}

}  // namespace

void AddBoard(Catalogue& catalogue) {
  // High enough for the tall screen too.
  catalogue.AddPicture("Bg_t.png", {512, 1050}, PaintBackdrop);
  catalogue.AddPicture("Main_Mid_bg_3.png", {512, 297}, WalledLawn(188));
  catalogue.AddPicture("Main_Mid_bg_2.png", {512, 207}, WalledLawn(98));
  catalogue.AddPicture("BattleStstus.png", {512, 300}, [](Canvas& c) { PaintLawn(c, 186); });
  catalogue.AddPicture("PlaceBg.png", {100, 90}, PaintPlace);
  catalogue.AddPicture("Main_Basket.png", {92, 80}, PaintSlab);
}

}  // namespace assets
