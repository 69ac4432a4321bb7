/*
 * Registers the purses, health bars and reward bar, with backgrounds and fillings as separate
 * pictures. AddGauges names each one and passes what differs, such as width, currency or colour,
 * which the painters keep by value.
 */
#include <fmt/format.h>

#include "interface/Emblems.h"
#include "interface/Interface.h"
#include "interface/Plates.h"
#include "kit/Motif.h"
#include "kit/Shapes.h"

namespace assets {
namespace {

void AddPurse(Catalogue& catalogue, const char* name, double width, const Motif& currency) {
  catalogue.AddPicture(name, {width, 36}, [=](Canvas& canvas) {
    // The plate starts 10 points in, so the currency overhangs its left end. At 0.88 the emblem is
    // 35.2 points across and just fits the height of 36.
    Plate(canvas, {10, 2, width - 10, 34}, Darker(kMidnight, 0.4), kPlum, 15);
    Stamp(canvas, currency, {18, 18}, 0.88);
  });
}

void AddHealthBar(Catalogue& catalogue, const std::string& prefix, Colour colour) {
  catalogue.AddPicture(prefix + "hp_bg.png", {48, 10},
                       [](Canvas& canvas) { canvas.Fill(RoundedRect(canvas.box(), 5), kInk); });
  // Four points smaller each way than its background, which leaves a border of 2 when centred.
  catalogue.AddPicture(prefix + "hp_bar.png", {44, 6}, [=](Canvas& canvas) {
    canvas.Fill(RoundedRect(canvas.box(), 3), Vertical(canvas.box(), Lighter(colour), colour));
  });
}

// Ten of these fill the reward bar, warming from green to pumpkin; number 0 is an empty socket.
constexpr int kSegments = 10;

void PaintSegment(Canvas& canvas, int number) {
  const Path shape = RoundedRect(canvas.box().Inset(1.2), 5);
  if (number == 0) return canvas.Fill(shape, Darker(kSand, 0.3));
  // Runs from 0 to 2, with lemon at 1. Number 5 gives 0.89, nearly lemon from the green side;
  // number 6 gives 1.11, just past it towards pumpkin.
  const double along = 2.0 * (number - 1) / (kSegments - 1);
  canvas.Solid(shape, along < 1 ? Mix(kGreen, kLemon, along) : Mix(kLemon, kPumpkin, along - 1),
               {.outline = 1.2});
}

void PaintRewardBar(Canvas& canvas) {
  canvas.Outlined(RoundedRect(canvas.box().Inset(2), kCorner), kSand, 1.5, kBark);
}

}  // namespace

void AddGauges(Catalogue& catalogue) {
  AddPurse(catalogue, "Main_Upper_Xpbar.png", 130, emblem::Coin);
  AddPurse(catalogue, "Main_Upper_Diabar.png", 106, emblem::Gem);
  AddPurse(catalogue, "Main_Upper_Rubybar.png", 106, emblem::Devil);
  AddHealthBar(catalogue, "", kGreen);
  AddHealthBar(catalogue, "zombie_", kRed);
  catalogue.AddPicture("Reward_bar.png", {270, 32}, PaintRewardBar);
  // Inclusive, as the empty socket comes on top of the ten segments.
  for (int number = 0; number <= kSegments; ++number) {
    catalogue.AddPicture(fmt::format("Reward_{}.png", number), {19, 20},
                         [=](Canvas& canvas) { PaintSegment(canvas, number); });
  }
}

}  // namespace assets
