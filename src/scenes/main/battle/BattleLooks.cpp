/*
 * Builds the zombie pictures, texts and life bars that the panel, the fight and the deaths share.
 * A zombie's picture depends on its kind and on the wave in `Progress()`, so both must be settled
 * before one is made.
 */
#include "scenes/main/battle/BattleLooks.h"

#include <fmt/core.h>

#include <array>

#include "data/Cycle.h"
#include "data/Records.h"
#include "data/Waves.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// The looks of a kind take turns from wave to wave.
struct ZombieFamily {
  const char* stem;
  int looksInFight;
  int looksAsIcon;
  // Looks beyond those a kind has stay zero here, so neither count of looks may exceed the filled
  // entries.
  std::array<int, 6> frames;  // By look.
  Seconds perFrame;
};

// Normal, dog and boss.
constexpr std::array<ZombieFamily, 3> kFamilies{{{"enemy_m", 5, 5, {6, 8, 8, 4, 4}, 0.05s},
                                                 {"enemy_s", 4, 6, {7, 7, 5, 5, 7, 8}, 0.05s},
                                                 {"enemy_b", 2, 2, {8, 8}, 0.025s}}};

// Looks count from 1: a normal zombie with look 3 starts on "enemy_m3_1.png" and loops 8 frames. A
// kind outside the table makes `at` throw.
std::shared_ptr<Sprite> Shuffling(int kind, int ZombieFamily::*looks) {
  const ZombieFamily& family = kFamilies.at(kind - ZOMBIE_NORMAL);
  const int look = TurnOf(Progress().bBattleCnt, family.*looks);
  const std::string stem = fmt::format("{}{}_", family.stem, look);
  auto zombie = Picture(stem + "1.png");
  zombie->Run(FrameLoop(Frames(stem, 1, family.frames[look - 1]), family.perFrame));
  return zombie;
}

}  // namespace

std::string WaveTitle() {
  return fmt::format("{} {}", Text("battle", "BATTLE"), Progress().bBattleCnt);
}

std::string Times(int count) { return fmt::format("x{}", count); }

std::shared_ptr<Sprite> ZombiePicture(int kind) {
  return Shuffling(kind, &ZombieFamily::looksInFight);
}

std::shared_ptr<Sprite> ZombieIcon(int kind) { return Shuffling(kind, &ZombieFamily::looksAsIcon); }

void AddLifeBar(Sprite& unit, const std::string& stem) {
  Sprite& frame = CentreAcross(unit, Picture(stem + "hp_bg.png"), unit.Height(), 1);
  frame.SetTag(TAG_HP_BG);
  // Hidden until `LoseLife` shows it at the first real damage; the bar inside has to fade along
  // with its frame.
  frame.SetOpacity(0);
  frame.CascadeOpacity();
  // Anchored at its left end, towards which it shrinks.
  const auto bar = Picture(stem + "hp_bar.png");
  frame.Add(bar, {.at = frame.Middle() - bar->Middle(), .anchor = kLowerLeft, .tag = TAG_HP_BAR});
}

void GreyOut(Node* node) {
  if (!node) return;
  node->StopAllActions();
  node->SetTint({100, 100, 100});
  node->SetOpacity(200);
}

}  // namespace grim
