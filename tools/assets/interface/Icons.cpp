#include <fmt/format.h>

#include <array>
#include <cmath>
#include <vector>

#include "interface/Emblems.h"
#include "interface/Interface.h"

#include "kit/Motif.h"
#include "kit/Shapes.h"

namespace assets {
namespace {

// A picture that is one emblem, as large as its longer side allows.
struct Icon {
  const char* name;
  Size size;
  Motif motif;
};

Motif Pressed(const Motif& motif) {
  return [=](Canvas& canvas) { Stamp(canvas, motif, {0, 1}, 0.88); };
}

Motif Wrapped(Colour paper, Colour ribbon) {
  return [=](Canvas& canvas) { emblem::Gift(canvas, paper, ribbon); };
}

// The poster of another game. It is shown right of a buy button's middle, so it is painted left of
// its own, where it covers the button's face.
Motif GameTile(Colour colour, const Motif& motif) {
  return [=](Canvas& canvas) {
    constexpr Point kMiddle{-3.8, -1};
    canvas.Solid(RoundedRect(BoxAround(kMiddle, 32, 25.5), 3), colour, {.outline = 0.7});
    Stamp(canvas, motif, kMiddle, 0.54);
  };
}

// Lies over a switch in the settings, dimming it.
void SwitchedOff(Canvas& canvas) {
  canvas.Fill(RoundedRect(BoxAround({}, 41.5, 41.5), 9), kInk.Alpha(0.5));
  Stamp(canvas, emblem::Forbidden, {0, -1}, 0.8);
}

std::vector<Icon> Icons() {
  using namespace emblem;
  return {
      {"coin.png", {68, 68}, Coin},
      {"coin_small.png", {22, 22}, Coin},
      {"Gem.png", {30, 30}, Gem},
      {"ruby_01.png", {36, 36}, Gem},
      {"Devil.png", {30, 30}, Devil},
      {"Devil_Front.png", {44, 44}, DevilCrowd},
      {"icon_stat_life.png", {36, 36}, Life},
      {"icon_stat_attack.png", {36, 36}, Sword},
      {"lock_icon.png", {52, 60}, Padlock},
      {"Arrow.png", {15, 15}, UpArrow},
      {"RightArrow.png", {56, 56}, RightArrow},
      {"time.png", {32, 32}, Clock},
      {"done.png", {56, 56}, Done},
      {"ad.png", {26, 16}, AdTag},
      {"video_icon.png", {48, 40}, Video},
      {"googleplay_icon.png", {44, 34}, Gamepad},
      {"achieve_00.png", {52, 52}, Medal},
      {"Gift1.png", {68, 68}, Wrapped(kViolet, kGold)},
      {"Gift2.png", {68, 68}, Wrapped(kPumpkin, kMint)},
      {"Main_Low_Waste_Btn.png", {52, 64}, Bin},
      {"Main_Bonus_Btn.png", {70, 70}, ShutChest},
      {"Main_Bonus_Btn_t.png", {70, 70}, Pressed(ShutChest)},
      {"Event_Candy.png", {68, 68}, Sweet},
      {"Event_Candy_t.png", {68, 68}, Pressed(Sweet)},
      {"Shopicon_dailypack.png", {70, 70}, OpenChest},
      {"Shopicon_basket.png", {70, 70}, Pressed(NoAds)},
      {"Item_Popup_Icon_1.png", {80, 80}, Cauldron},
      {"Item_Popup_Icon_2.png", {80, 80}, SpellBook},
      {"Item_Popup_Icon_3.png", {80, 80}, Tonic},
      {"Item_Popup_Icon_4.png", {80, 80}, Hourglass},
      {"wek.png", {160, 112}, GameTile(kDusk, Rocket)},
      {"vek_c.png", {160, 112}, GameTile(kBlue, Fish)},
      {"btn_sound_off.png", {104, 104}, SwitchedOff},
      {"btn_push_off.png", {104, 104}, SwitchedOff},
  };
}

// The hint hand. The game puts the picture's middle where a finger should press and pulses it about
// that point, so the fingertip is the middle, and the hand reaches down and to the right from it,
// clear of the middle of what it points at and of the text there.
void PaintPointer(Canvas& canvas) {
  constexpr Point kFingertip{-3, -18.6};  // of the emblem, its outline included
  constexpr double kScale = 1.5, kTurn = 64;
  const double cos = std::cos(Radians(kTurn)), sin = std::sin(Radians(kTurn));
  const Point turned{kFingertip.x * cos - kFingertip.y * sin,
                     kFingertip.x * sin + kFingertip.y * cos};
  Stamp(canvas, emblem::Hand, canvas.box().Centre() - turned * kScale, kScale, kTurn);
}

void PaintIcon(Canvas& canvas, const Motif& motif) {
  const Box box = canvas.box();
  Stamp(canvas, motif, box.Centre(), std::max(box.width, box.height) / (emblem::kSide + kOutline));
}

// Players match monsters by their badges too, so neighbours lie far apart on the colour wheel, and
// the second ten take another shape. A badge hangs over the lowest part of a monster's picture, so
// it is no taller than its number needs, and keeps clear of the faces of the smaller monsters.
void PaintBadge(Canvas& canvas, int index) {
  constexpr std::array kColours{kGreen, kRed,  kBlue, kPumpkin, kViolet,
                                kTeal,  kWine, kMoss, kMagenta, kWood};
  const Box box = canvas.box().Inset(kOutline);
  const Path shape = index < std::ssize(kColours)
                         ? RoundedRect(box, 9)
                         : Polygon({box.At(0, 0.5), box.At(0.17, 0), box.At(0.83, 0),
                                    box.At(1, 0.5), box.At(0.83, 1), box.At(0.17, 1)},
                                   2);
  canvas.Solid(shape, Darker(kColours[index % kColours.size()], 0.1), {.outline = 1.8});
}

}  // namespace

void AddIcons(Catalogue& catalogue) {
  for (const Icon& icon : Icons()) {
    catalogue.AddPicture(icon.name, icon.size,
                         [=](Canvas& canvas) { PaintIcon(canvas, icon.motif); });
  }
  catalogue.AddPicture("Touch.png", {116, 116}, PaintPointer);
  constexpr int kBadges = 20;
  for (int i = 0; i < kBadges; ++i) {
    catalogue.AddPicture(fmt::format("Number_{}.png", i + 1), {30, 16},
                         [=](Canvas& canvas) { PaintBadge(canvas, i); });
  }
}

}  // namespace assets
