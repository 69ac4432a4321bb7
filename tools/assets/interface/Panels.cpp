/*
 * Registers the popup windows, plates, slots, beams and plain washes that the rest of the
 * interface lies on. Windows come from the constant table kWindows and share one painter,
 * PaintWindow, which calls the entry's View for the scene behind the glass. The other pictures
 * come from Panels(), which pairs a name and size with a painter of its own. Small helpers such as
 * PaintBeam, PaintTrim and PaintToast are shared among these painters. Layers go from back to
 * front, and a clip lasts as long as the object that holds it.
 */
#include <vector>

#include "interface/Emblems.h"
#include "interface/Interface.h"
#include "interface/Plates.h"
#include "kit/Motif.h"
#include "kit/Shapes.h"
#include "scenery/Landscape.h"
#include "scenery/Props.h"

namespace assets {
namespace {

// What shows through a window's pane, dimly enough for text to be read over it.
using View = void (*)(Canvas&, Box pane);

// Lets PaintWindow call the view without checking for one.
void NoView(Canvas&, Box) {}

void RooftopView(Canvas& canvas, Box pane) {
  canvas.Translucent(0.35, [&] { Stars(canvas, pane, 5); });
  Rooftops(canvas, pane.Bottom(), 0.8, Darker(kNight, 0.3), kGold.Alpha(0.16), 3);
}

// The shop's three rows leave the lower half of its window free.
void StreetView(Canvas& canvas, Box pane) {
  canvas.Translucent(0.6, [&] {
    Stars(canvas, pane, 5);
    // Heights are measured up from the pane's bottom, but x is fixed, to suit the 512 wide popup
    // that uses this view.
    Moon(canvas, {366, pane.Bottom() - 236}, 46, kMoon);
    Cloud(canvas, {140, pane.Bottom() - 240}, 0.9, kLilac.Alpha(0.25));
    // The churchyard stands 28 points lower than the town and is painted after it, so it comes in
    // front.
    Town(canvas, pane.Bottom() - 84, 17);
    Churchyard(canvas, pane.Bottom() - 56);
  });
}

// A popup's window: a framed night sky under an awning that holds the title.
struct Window {
  const char* name;
  Size size;
  // Measured from the top of the picture, not of the pane. PaintWindow takes off the pane's own y,
  // so 66 puts the awning's lower edge at y 66.
  double header;  // height of the awning
  Colour top = kDusk, bottom = kNight;
  double margin = 0;  // clear space at either side
  View view = RooftopView;
};

// AddPanels hands out painters that refer to these entries, so the table must outlive them; at
// namespace scope it does.
constexpr Window kWindows[] = {
    {"popup_googlePlay_ranking_cloud.png", {400, 290}, 66},
    {"popup_setting.png", {440, 565}, 68},
    {"QuestBg.png", {430, 340}, 46},
    {"Popup_Main_bg.png", {512, 700}, 88, Mix(kDusk, kViolet, 0.4), kNight, 22},
    {"Item_Popup_Bg.png", {512, 750}, 86, kDusk, kNight, 8, StreetView},
    {"GDPR_P.png", {340, 410}, 66, kCream, Mix(kCream, kSand, 0.4), 0, NoView},
};

// The awning's hem is scalloped like a bat's wing.
void PaintAwning(Canvas& canvas, Box box) {
  // Rounded down, so a scallop is never narrower than 40 points: a box 350 wide gets 8 of 43.75
  // each.
  const int scallops = static_cast<int>(box.width / 40);
  // Goes along the top and down the right side, so the loop must work its way back from right to
  // left. The last curve ends below the top left corner, where Close finishes the outline.
  Path awning = Line({box.At(0, 0), box.At(1, 0), box.At(1, 1) + Point{0, 5}});
  for (int i = scallops; i > 0; --i) {
    // The tips hang 5 below the box. With the control point 9 above its edge, the middle of each
    // curve comes 2 above it.
    awning.QuadTo(box.At((i - 0.5) / scallops, 1) - Point{0, 9},
                  box.At((i - 1.0) / scallops, 1) + Point{0, 5});
  }
  awning.Close();
  canvas.Fill(awning.Moved({0, 7}), kInk.Alpha(0.22));
  // The same shape a little lower, so that only a gold hem shows once the awning covers it.
  canvas.Outlined(awning.Moved({0, 2.5}), kGold, 1.3);
  canvas.Fill(awning, Vertical(box, Darker(kMidnight, 0.3), Mix(kMidnight, kWine, 0.22)));
  Stamp(canvas, prop::Cobweb, box.At(0, 0), box.height / 60);
  Stamp(canvas, prop::Cobweb, box.At(1, 0), box.height / 60, 90);
}

void PaintWindow(Canvas& canvas, const Window& window) {
  constexpr double kFrame = 7, kRadius = 2 * kCorner;
  const Box outer = canvas.box().Inset(window.margin, 0).Inset(kOutline + 1);
  const Box pane = outer.Inset(kFrame);
  // The corner shrinks by the frame's width, which keeps the frame equally thick around the bend.
  const Path glass = RoundedRect(pane, kRadius - kFrame);
  canvas.Solid(RoundedRect(outer, kRadius), kPlum, {.outline = 3, .shadow = 0.5});
  canvas.Fill(glass, Vertical(pane, window.top, window.bottom));
  {
    // The block ends this clip before the stroke and the studs, which reach over the edge of the
    // glass.
    const auto inside = canvas.Inside(glass);
    window.view(canvas, pane);
    PaintAwning(canvas, {pane.x, pane.y, pane.width, window.header - pane.y});
  }
  canvas.Stroke(glass, kInk, 1.6);
  const Box studs = outer.Inset(9.5);
  for (Point at : {studs.At(0, 0), studs.At(1, 0), studs.At(0, 1), studs.At(1, 1)}) {
    Stud(canvas, at, 4.5);
  }
}

void PaintToast(Canvas& canvas, Box box, Colour rim) {
  Plate(canvas, box, kMidnight, rim, 1.5 * kCorner);
  const auto inside = canvas.Inside(RoundedRect(box.Inset(6), kCorner));
  // Fills the whole box, but the clip holds it 6 points in, so the plate's rim stays visible.
  canvas.Fill(Rect(box), Vertical(box, kMidnight, kDusk));
  Rooftops(canvas, box.Bottom(), 0.3, kMidnight.Alpha(0.7), kGold.Alpha(0.2), 7);
  Stamp(canvas, prop::Cobweb, box.At(0, 0), 0.9);
  Stamp(canvas, prop::Cobweb, box.At(1, 1), 0.9, 180);
}

// The chance is written in white in the top right corner.
void PaintRouletteTile(Canvas& canvas) {
  const Box box = canvas.box();
  Parchment(canvas, box);
  const auto inside = canvas.Inside(RoundedRect(box.Inset(0.5), kCorner + 1.5));
  // The label starts above the picture and runs 16 points past its right side. The clip leaves 34
  // by 18 points of it, with only the lower left corner rounded.
  canvas.Outlined(RoundedRect({box.Right() - 34, -10, 50, 28}, 8), kWine, 1.5);
}

void PaintResearchCard(Canvas& canvas) {
  const Box box = canvas.box();
  Plate(canvas, box.Inset(1), Mix(kMidnight, kDeepTeal, 0.6), kPlum);
  canvas.Glow({110, 90}, 62, kTeal.Alpha(0.45));
  canvas.Fill(Ellipse({110, 127}, 38, 5), kInk.Alpha(0.4));
  canvas.Fill(Sparkle({48, 72}, 6) + Sparkle({174, 98}, 7) + Sparkle({162, 60}, 4),
              kMint.Alpha(0.5));
  Well(canvas, {14, 190, 192, 29}, kMidnight);
}

// Lies on top of the chosen card.
void PaintResearchLamp(Canvas& canvas) {
  const Box box = canvas.box().Inset(5);
  const Path frame = RoundedRect(box, kCorner);
  canvas.Halo(frame, kGold, 5);
  canvas.Stroke(frame, kGold, 4.5);
  canvas.Stroke(frame, kMoon, 1.5);
  const Box corners = box.Inset(5);
  for (Point at : {corners.At(0, 0), corners.At(1, 0), corners.At(0, 1), corners.At(1, 1)}) {
    canvas.Fill(Sparkle(at, 10), kWhite);
  }
}

// A beam across the screen, from which the heads-up bar, the buttons and the battle's tallies hang.
void PaintBeam(Canvas& canvas, Box box) {
  canvas.Fill(Rect(box), Vertical(box, kNight, kMidnight));
  // Keeps the bricks from spilling over the beam's edges.
  const auto inside = canvas.Inside(Rect(box));
  Bricks(canvas, box, {48, 22}, kLilac.Alpha(0.09), 2);
}

void PaintTrim(Canvas& canvas, double y) {
  // Runs 5 points past either side of a picture 512 wide, so that the outlined ends stay out of
  // sight.
  canvas.Solid(Rect({-5, y - 2.5, 522, 5}), kPlum, {.outline = 1.5, .shadow = 2, .highlight = 1.3});
}

void PaintUpperBeam(Canvas& canvas) {
  // Painted first, so that the trim, which reaches down to y 55.5, covers where the shadow begins.
  const Box shadow{0, 55, 512, 16};
  canvas.Fill(Rect(shadow), Vertical(shadow, kInk.Alpha(0.5), kInk.Alpha(0)));
  PaintBeam(canvas, {0, 0, 512, 54});
  PaintTrim(canvas, 53);
}

void PaintLowerBeam(Canvas& canvas) {
  PaintBeam(canvas, canvas.box());
  PaintTrim(canvas, 4);
}

void PaintBattleTitle(Canvas& canvas) {
  const Path banner("M 100 14 L 412 14 398 45 412 76 100 76 114 45 Z");
  PaintBeam(canvas, {0, 0, 512, 86});
  canvas.Solid(banner, kWine, {.shadow = 0.7, .highlight = 0.6});
  canvas.Stroke(Path("M 114 21 L 398 21 M 114 68 L 398 68"), kGold, 1.2);
  Stamp(canvas, emblem::CrossedSwords, {52, 44}, 1.5);
  Stamp(canvas, emblem::Skull, {52, 42}, 0.8);
  // Comes after the banner and the emblems, closing the beam's lower edge.
  PaintTrim(canvas, 86);
}

// Only the upper part shows: the zombies left in all, and below that the count of each kind.
void PaintBattleTally(Canvas& canvas) {
  PaintBeam(canvas, {0, 4, 512, 174});
  PaintTrim(canvas, 4);
  PaintTrim(canvas, 176);
  Plate(canvas, {186, 0, 140, 56}, Darker(kWine, 0.4), kGold);
  for (double x : {160, 352}) Stamp(canvas, emblem::Skull, {x, 31}, 0.75);
  // Three equal wells, 11 points apart and 20 from either side: 342 + 150 leaves 20 of the 512.
  for (Box box : {Box{20, 64, 150, 98}, {181, 64, 150, 98}, {342, 64, 150, 98}}) {
    Well(canvas, box, Mix(kDusk, kNight, 0.4));
  }
}

// Returns a painter that holds its own copy of the colour, so it can be kept after this call;
// PlainPlate does the same.
Catalogue::Painter Wash(Colour colour) {
  return [=](Canvas& canvas) { canvas.Fill(Rect(canvas.box()), colour); };
}

Catalogue::Painter PlainPlate(Colour face, Colour rim, double corner) {
  return [=](Canvas& canvas) { Plate(canvas, canvas.box(), face, rim, corner); };
}

void PaintParchment(Canvas& canvas) { Parchment(canvas, canvas.box()); }

void PaintNamePlate(Canvas& canvas) {
  // Starts 10 points outside the picture, so the left and top edges are cut off and only the lower
  // right corner shows round.
  canvas.Solid(RoundedRect({-10, -10, 88.5, 32.5}, 8), kPlum, {.outline = 1.5, .shadow = 0.5});
}

struct Panel {
  const char* name;
  Size size;
  Catalogue::Painter paint;
};

std::vector<Panel> Panels() {
  return {
      {"blank.png", {2, 2}, Wash(kClear)},
      {"blank_bg.png", kScreen, Wash(kClear)},
      {"Pop_Blank.png", {240, 230}, Wash(kClear)},
      {"White_Bg.png", kScreen, Wash(Lighter(kCream, 0.7))},
      {"Black_blank_bg.png", kScreen, Wash(Darker(kInk, 0.6).Alpha(0.62))},
      {"Popup_Black_Bg.png", kScreen, Wash(Darker(kInk, 0.6).Alpha(0.75))},
      {"Warning_bg.png", {512, 110}, [](Canvas& c) { PaintToast(c, c.box().Inset(3, 0), kGold); }},
      {"tuto_bg.png", {500, 100}, [](Canvas& c) { PaintToast(c, c.box(), kMint); }},
      {"Popup_Yeolow_bg.png", {420, 88}, PaintParchment},
      {"Shop_Slot.png", {460, 78}, PaintParchment},
      {"Bonus_Slot.png", {105, 110}, PaintRouletteTile},
      {"ItemBg.png", {220, 230}, PaintResearchCard},
      {"PickBg.png", {220, 230}, PaintResearchLamp},
      {"block.png", {508, 124}, PlainPlate(kMidnight, kNight, kCorner - 2)},
      {"MonNumBg.png", {80, 24}, PaintNamePlate},
      {"Main_Upper_Bg.png", {512, 95}, PaintUpperBeam},
      {"Main_Low_bg.png", {512, 98}, PaintLowerBeam},
      {"Battle_TitleBg.png", {512, 90}, PaintBattleTitle},
      {"Battle_Bg1.png", {512, 376}, PaintBattleTally},
  };
}

}  // namespace

void AddPanels(Catalogue& catalogue) {
  for (const Window& window : kWindows) {
    // Refers to the entry in kWindows itself, not to the loop's variable, so it stays valid after
    // the loop.
    catalogue.AddPicture(window.name, window.size,
                         [&window](Canvas& canvas) { PaintWindow(canvas, window); });
  }
  // This table lasts only for the loop, so a painter in it must not refer back to its Panel.
  for (const Panel& panel : Panels()) catalogue.AddPicture(panel.name, panel.size, panel.paint);
}

}  // namespace assets
