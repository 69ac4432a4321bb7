#pragma once

#include <optional>

#include "data/PopupType.h"

// What the main popup's offers cost and pay. The view that shows an amount and the handler that
// pays it both ask here.
namespace grim {

struct MonsterItem;

struct Reward {
  double coins = 0;
  int gems = 0;
  int devils = 0;

  bool operator==(const Reward&) const = default;
};

// Prizes, as a popup shows them.
Reward NewMonsterReward(const MonsterItem& item);
Reward OfflineReward();
Reward WaveReward(int wave, bool won);
// What a watched video multiplies the prize by.
int VideoFactor(POPUP_TYPE type);
// What is paid for a prize: the video's factor on everything, the dark angel's on the coins.
Reward PaidReward(const Reward& shown, POPUP_TYPE type, bool watchedVideo);

// A wave is owed from the start of its fight until it is collected: as lost until its result shows,
// and then as that result.
void OweWave(bool won);
// Whether the wave that is owed was won; none when none is.
std::optional<bool> OwedWave();
void SettleWave();

// The achievement that comes with a prize, if any does.
std::optional<int> MonsterAchievement(int monsterId);
std::optional<int> WaveAchievement(int wave);

// Offers, in gems. The price of a kind that is not for sale is 0.
int OfferPrice(POPUP_TYPE type);
// What evolving multiplies a monster's value by.
int EvolutionFactor(int monsterId);
// The monster that a gift can be graded up to; null past the last one.
const MonsterItem* GradeUpOf(int monsterId);
// Starts a boost and makes the next one longer.
void StartSpeedBoost();
inline constexpr int kBoostGrowthSeconds = 10;

// The bonus roulette. Slots count from 1; any other number has no chance and no prize.
inline constexpr int kRouletteSlots = 9;
int RoulettePercent(int slot);
Reward RouletteReward(int slot);
// The slot that a ticket from 1 to 1000 wins.
int RouletteSlotOf(int ticket);
int DrawRouletteSlot();

// Watched videos add up to a prize.
inline constexpr int kVideosForPrize = 10;
inline constexpr Reward kVideoPrize{.gems = 30};
void CountWatchedVideo();

inline constexpr Reward kSharePrize{.gems = 50};

}  // namespace grim
