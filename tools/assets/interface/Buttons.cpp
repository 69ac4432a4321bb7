/*
 * Registers a raised and a pressed picture for each button in a table, and two pictures of a tab.
 * Buttons() builds the table, with Tile and Disc making common shapes and Suffixed and Priced
 * amending an entry. AddButtons then makes two painters from each entry, and both end in
 * PaintButton, where the Look settles the colour, the depth and the strength of the marks.
 */
#include <string>
#include <vector>

#include "interface/Emblems.h"
#include "interface/Interface.h"
#include "interface/Plates.h"
#include "kit/Motif.h"
#include "kit/Shapes.h"

namespace assets {
namespace {

constexpr Colour kAmber = Mix(kPumpkin, kGold, 0.3);
constexpr Colour kRust = Mix(kPumpkin, kWood, 0.35);
constexpr Colour kLeaf = Mix(kGreen, kDeepTeal, 0.12);
constexpr Colour kUnaffordable = Mix(Greyed(kSlate), kStone, 0.25);
// Far more than half the side of the discs here, 44 and 52 points. PaintGloss cuts it down before
// placing its arc.
constexpr double kRound = 100;

// A grey button's pressed picture also stands for "can't afford".
enum class Look { kRaised, kSunk, kGrey };

// A motif centred on `at`, in points from the picture's top left corner. PaintButton divides
// `side` by emblem::kSide to get the scale, so 38 becomes 0.95.
struct Mark {
  Motif motif;
  Point at;
  double side;
};

// The table fills these fields by position, so a new field belongs at the end, or the entries that
// give a well or a corner will shift.
struct Button {
  std::string name;
  Size size;
  Colour colour;
  std::vector<Mark> marks;
  // The height of the hollow along the bottom that the game writes a price or a caption in.
  double well = 0;
  double corner = kCorner;
  // The look of the second picture; Priced changes it to kGrey.
  Look pressed = Look::kSunk;
  // The suffixes go between the name and ".png". Only the pointers are kept, so pass string
  // literals.
  const char* raised_suffix = "";
  const char* pressed_suffix = "_t";
};

void PaintGloss(Canvas& canvas, Box face, double corner) {
  // Clips all that follows to just within the face, until the function returns.
  const auto inside = canvas.Inside(RoundedRect(face.Inset(2), corner - 2));
  const Box upper{face.x, face.y, face.width, face.height * 0.48};
  canvas.Fill(Rect(upper), Vertical(upper, kWhite.Alpha(0.2), kWhite.Alpha(0.05)));
  // A disc asks for a corner of 100, which would put the arc's centre outside its face.
  const double radius = std::min(corner, face.height / 2);
  canvas.Stroke(Arc({face.x + radius, face.y + radius}, radius - 4.5, 200, 255), kWhite.Alpha(0.75),
                2.2);
}

// Paints from the base up: lip, rim, face, gloss, well, marks. The marks come last so that they
// lie over the well.
void PaintButton(Canvas& canvas, const Button& button, Look look) {
  constexpr double kLip = 5, kTravel = 3;
  const double sunk = look == Look::kSunk ? kTravel : 0;
  const Colour colour = look == Look::kGrey   ? kUnaffordable
                        : look == Look::kSunk ? Darker(button.colour, 0.2)
                                              : button.colour;
  const Box whole = canvas.box().Inset(kOutline + 0.5);
  const Box face{whole.x, whole.y, whole.width, whole.height - kLip};

  canvas.Move({0, sunk});
  // The drawing has already moved down by `sunk`, so the base is made shorter by as much and its
  // bottom edge stays put. A raised button shows 5 points of lip, a sunk one 2.
  canvas.Outlined(RoundedRect({face.x, face.y, face.width, whole.height - sunk}, button.corner),
                  Darker(colour, 0.5));
  canvas.Fill(RoundedRect(face, button.corner), Lighter(colour, 0.3));
  // Inset by 1.3, which leaves the lighter fill beneath as a thin rim.
  canvas.Fill(RoundedRect(face.Inset(1.3), button.corner - 1.3),
              Vertical(face, colour, Darker(colour, 0.16)));
  PaintGloss(canvas, face, button.corner);
  if (button.well > 0) {
    Well(canvas, {face.x + 5, face.Bottom() - button.well - 1.5, face.width - 10, button.well},
         Darker(colour, 0.55));
  }
  canvas.Translucent(look == Look::kGrey ? 0.45 : 1, [&] {
    for (const Mark& mark : button.marks) {
      Stamp(canvas, mark.motif, mark.at, mark.side / emblem::kSide);
    }
  });
}

// A square button that shows one emblem and nothing else.
Button Tile(const std::string& name, double side, Colour colour, const Motif& motif) {
  // The emblem sits 2.5 above the picture's middle, half the lip's height, which centres it on the
  // face. A side of 54 gives an emblem of about 33.5 and a corner of 10.8.
  return {name, {side, side}, colour, {{motif, {side / 2, side / 2 - 2.5}, side * 0.62}},
          0,    side * 0.2};
}

Button Disc(const std::string& name, double side, Colour colour, const Motif& motif) {
  Button button = Tile(name, side, colour, motif);
  // Relies on Tile having made one mark. The emblem is smaller than a tile's, as a circle has no
  // corners to spare.
  button.marks.front().side = side * 0.52;
  button.corner = kRound;
  return button;
}

Button Suffixed(Button button, const char* raised, const char* pressed) {
  button.raised_suffix = raised;
  button.pressed_suffix = pressed;
  return button;
}

// Works on its own copy, as Suffixed does, so the calls can be nested around an entry.
Button Priced(Button button) {
  button.pressed = Look::kGrey;
  return button;
}

void Twinkle(Canvas& canvas) { canvas.Fill(Sparkle({}, 20), kMoon.Alpha(0.85)); }

// The strokes run from x -32 to 29, beyond the 20 on either side that an emblem fills, so they
// still show on both sides of the bolt stamped over them.
void Streaks(Canvas& canvas) {
  canvas.Stroke(Path("M -28 -6 L -18 -6 M -32 1 L -19 1 M -25 8 L -14 8 M 18 -4 L 29 -4 "
                     "M 14 4 L 24 4"),
                kWhite.Alpha(0.7), 2.6);
}

// Fields left out take Button's defaults: LogInBtn has no marks and no well, and yields
// LogInBtn.png and LogInBtn_t.png. Marks are painted in the order listed, so later ones cover
// earlier ones.
std::vector<Button> Buttons() {
  using namespace emblem;
  return {
      // Title screen and consent.
      {"LogInBtn", {260, 64}, kLeaf},
      {"GuestLogin", {260, 64}, kPumpkin},
      {"Company_Bt", {130, 44}, kPlum},
      {"Agree_Btn", {130, 56}, kLeaf},
      {"Disagree_Btn", {130, 56}, kSlate},
      {"KrService_Bt", {300, 100}, kDusk},
      {"Agree_Kr_Btn", {260, 60}, kLeaf},

      // Heads-up bar.
      Suffixed(Tile("Main_Upper_Set_Btn", 54, kAmber, Gear), "_on", "_off"),
      Suffixed(Tile("btn_share_aos", 54, kAmber, Share), "", "_press"),
      Suffixed(Tile("btn_pause", 54, kAmber, Pause), "", "_press"),

      // Monster list and board.
      Priced({"Main_Brown_Btn", {126, 86}, kRust, {}, 22}),
      Priced({"Open_Btn", {126, 86}, kLeaf, {}, 20}),
      Priced({"Skull_Btn", {100, 86}, kPumpkin, {{Skull, {28, 28}, 38}, {Plus, {44, 40}, 18}}, 25}),
      {"Evolution_Btn",
       {126, 86},
       Mix(kMagenta, kViolet, 0.4),
       {{Twinkle, {17, 58}, 16}, {Twinkle, {109, 51}, 12}, {Twinkle, {103, 66}, 8}}},
      {"Main_Battle_Btn",
       {140, 84},
       kRed,
       {{Skull, {70, 41}, 21}, {CrossedSwords, {41, 41}, 20}, {CrossedSwords, {99, 41}, 20}},
       21},
      {"Main_Shop_Btn", {84, 84}, kAmber, {{Stall, {42, 39}, 64}}},
      {"Main_Speed_Btn",
       {84, 84},
       Darker(kSky, 0.15),
       {{Streaks, {42, 40}, 36}, {Bolt, {42, 40}, 32}},
       20},

      // Popups.
      {"Set_Check_Bt", {150, 60}, kPumpkin},
      {"btn_ok", {150, 60}, kLeaf, {{Tick, {75, 27}, 38}}},
      {"btn_login", {180, 56}, kLeaf},
      {"Popup_Y_Bt", {180, 76}, kAmber},
      Priced({"Pop_Reward_Btn", {100, 60}, kLeaf}),
      {"LevelupBtn", {96, 54}, kLeaf},
      {"Item_Popup_Level_Bt", {170, 70}, kPumpkin, {}, 21},
      {"Bt_Shop", {92, 64}, kLeaf, {}, 22},
      {"Battle_Start_Bt", {100, 76}, kRed},
      Disc("btn_close", 52, kRed, Cross),
      Disc("Close_btn", 52, kRed, Cross),
      Disc("Popup_X", 44, kRed, Cross),
      Tile("btn_main", 112, kAmber, Home),
      Tile("btn_review", 112, kPlum, Favourite),
      Tile("btn_moreGame", 112, kTeal, Gamepad),
      Tile("btn_sound_on", 104, kAmber, Speaker),
      Tile("btn_push_on", 104, kAmber, Bell),
      Tile("btn_cloud_upload", 104, kTeal, Upload),
      Tile("btn_cloud_download", 104, kTeal, Download),
      Tile("btn_googlePlay_quest", 104, kViolet, Trophy),
      Tile("btn_googlePlay_ranking", 104, kViolet, Podium),
  };
}

// The game writes a tab's caption in dark brown, six points above its middle.
void PaintTab(Canvas& canvas, bool chosen) {
  if (!chosen) return Plate(canvas, {0, 1, 170, 57}, Mix(kLilac, kStone, 0.5), kSlate);
  // Painted before the plate, which covers its top. The plate ends at y 59 and the point at 68, so
  // 9 points stick out below.
  canvas.Outlined(Polygon({{71, 54}, {99, 54}, {85, 68}}, 2), kGold);
  Plate(canvas, {0, 0, 170, 59}, kCream, kGold);
  for (double x : {15, 155}) Stud(canvas, {x, 29.5});
}

}  // namespace

void AddButtons(Catalogue& catalogue) {
  for (const Button& button : Buttons()) {
    const auto add = [&](const char* suffix, Look look) {
      // The painter takes its own copy of the button and the look, because the table that
      // Buttons() returns is gone once the loop ends.
      catalogue.AddPicture(button.name + suffix + ".png", button.size,
                           [=](Canvas& canvas) { PaintButton(canvas, button, look); });
    };
    add(button.raised_suffix, Look::kRaised);
    add(button.pressed_suffix, button.pressed);
  }
  catalogue.AddPicture("Toggle_Bt_1.png", {170, 70}, [](Canvas& c) { PaintTab(c, true); });
  catalogue.AddPicture("Toggle_Bt_2.png", {170, 70}, [](Canvas& c) { PaintTab(c, false); });
}

}  // namespace assets
