/*
 * Works out the prizes, offer prices and achievement numbers of the popups, and keeps the state
 * behind them in the progress and advertisement records. A prize is first computed as shown and
 * then passed through PaidReward for the amount to pay. Roulette draws go from a random ticket to
 * a slot, whose prize is read from one table.
 */
#include "data/Rewards.h"

#include <algorithm>
#include <array>

#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "data/DarkAngel.h"
#include "data/Records.h"

namespace grim {
namespace {

struct RouletteSlot {
  int percent = 0;
  Reward prize;
};

// The percentages must add up to 100, or the last slot's real chance differs from the one listed.
constexpr std::array<RouletteSlot, kRouletteSlots> kRoulette{{{30, {.gems = 5}},
                                                              {25, {.devils = 10}},
                                                              {20, {.gems = 15}},
                                                              {10, {.devils = 20}},
                                                              {5, {.gems = 25}},
                                                              {4, {.devils = 30}},
                                                              {3, {.gems = 35}},
                                                              {2, {.devils = 40}},
                                                              {1, {.gems = 45}}}};
constexpr int kTicketsPerPercent = 10;

RouletteSlot SlotAt(int slot) {
  if (slot < 1 || slot > kRouletteSlots) return {};
  return kRoulette[static_cast<std::size_t>(slot - 1)];
}

// Which of `count` milestones, one every `interval`, the number is.
std::optional<int> Milestone(int number, int interval, int count) {
  // The first test also rejects 0 and negative numbers, which the remainder alone would let
  // through. With an interval of 9 and a count of 10, 18 gives 2, and 99 gives none as it would be
  // the eleventh.
  if (number < interval || number % interval != 0 || number / interval > count) return std::nullopt;
  return number / interval;
}

constexpr int kMonsterAchievements = 10;
constexpr int kWaveAchievements = 9;

}  // namespace

Reward NewMonsterReward(const MonsterItem& item) {
  return {.coins = 2 * item.MakePrice, .gems = 6};
}

Reward OfflineReward() { return {.coins = Progress().OFFLINE_Money}; }

Reward WaveReward(int wave, bool won) {
  // Winning wave 5 gives 3 gems and 14 devils; a loss gives 1 devil whatever the wave.
  return won ? Reward{.gems = 3, .devils = SaturatingAdd(wave, 9)} : Reward{.devils = 1};
}

int VideoFactor(POPUP_TYPE type) {
  return type == POPUP_NEW_MONSTER || type == POPUP_BATTLE_RESULT ? 2 : 3;
}

Reward PaidReward(const Reward& shown, POPUP_TYPE type, bool watchedVideo) {
  const int factor = watchedVideo ? VideoFactor(type) : 1;
  // Gems and devils stop at the limit of int instead of overflowing; coins are a double and need
  // no such guard.
  return {WithDarkAngel(shown.coins * factor), SaturatingMultiply(shown.gems, factor),
          SaturatingMultiply(shown.devils, factor)};
}

void OweWave(bool won) {
  // Both flags are written together, so a new result replaces the earlier one.
  Progress().bWaveWon = won;
  Progress().bWaveLost = !won;
}

// A save that says both was won.
std::optional<bool> OwedWave() {
  if (!Progress().bWaveWon && !Progress().bWaveLost) return std::nullopt;
  return Progress().bWaveWon;
}

void SettleWave() { Progress().bWaveWon = Progress().bWaveLost = false; }

std::optional<int> MonsterAchievement(int monsterId) {
  return Milestone(monsterId, 9, kMonsterAchievements);
}

std::optional<int> WaveAchievement(int wave) {
  const std::optional<int> milestone = Milestone(wave, 10, kWaveAchievements);
  // Wave numbers follow the monsters' ten: wave 20 is milestone 2 and gives 12, wave 90 gives 19,
  // and wave 100 gives none.
  return milestone ? std::optional(kMonsterAchievements + *milestone) : std::nullopt;
}

int OfferPrice(POPUP_TYPE type) {
  if (type == POPUP_EVOLUTION) return 8;
  return type == POPUP_GRADE_UP || type == POPUP_SPEED_BOOST ? 6 : 0;
}

int EvolutionFactor(int monsterId) {
  constexpr int kMonstersPerBand = 18;
  // Integer division makes bands of 18: 1 to 18 give 2, 19 gives 4, and 73 to 90 give 10. Numbers
  // outside 1 to 90 count as the nearest end.
  return 2 * ((std::clamp(monsterId, 1, 90) - 1) / kMonstersPerBand + 1);
}

const MonsterItem* GradeUpOf(int monsterId) {
  return Monsters().GetMonsterItem(SaturatingAdd(monsterId, 4));
}

void StartSpeedBoost() {
  MonsterData& progress = Progress();
  // Taken before the maximum grows, so this boost runs for the present length and only the next
  // one gains the extra seconds.
  progress.nSpeedTime = progress.nMaxSpeedTime;
  Increment(progress.nMaxSpeedTime, kBoostGrowthSeconds);
  Increment(progress.nSpeedLevel);
  progress.bSpeedUp = true;
}

int RoulettePercent(int slot) { return SlotAt(slot).percent; }

Reward RouletteReward(int slot) { return SlotAt(slot).prize; }

int RouletteSlotOf(int ticket) {
  int lastTicket = 0;
  // Stops short of the last slot, which takes whatever is left. Tickets up to 300 win slot 1, 301
  // wins slot 2, and 991 to 1000 win slot 9.
  for (int slot = 1; slot < kRouletteSlots; ++slot) {
    lastTicket += RoulettePercent(slot) * kTicketsPerPercent;
    if (ticket <= lastTicket) return slot;
  }
  return kRouletteSlots;
}

int DrawRouletteSlot() {
  return RouletteSlotOf(NuvrelCommon::GetRandom(1, 100 * kTicketsPerPercent));
}

void CountWatchedVideo() {
  int& count = Ads().CntForReward;
  // Capped before adding, so the count stays at 10 once there and cannot overflow.
  count = std::min(count, kVideosForPrize - 1) + 1;
}

}  // namespace grim
