#include <algorithm>
#include <array>

#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "data/MonsterManager.h"
#include "data/Records.h"
#include "engine/Log.h"

namespace grim {
namespace {

constexpr int kShortestPaidAbsence = 180;

// For levels up to 10, 11 to 20, and so on.
constexpr std::array kGrowthByBand{1.25, 1.10, 1.09, 1.08, 1.07, 1.06, 1.05, 1.04, 1.03, 1.02};

// A save without a level reads as -1. Anything lower counts as that, so that no walk is long.
int LevelOf(const MonsterItem& monster) { return std::max(monster.nLevel, -1); }

int LevelsLeft(const MonsterItem& monster) { return kMaxLevel - LevelOf(monster); }

// What the price is multiplied by after a level-up from the monster's present level.
double PriceGrowth(const MonsterItem& monster) {
  const auto band = static_cast<std::size_t>(std::clamp(monster.nLevel, 1, kMaxLevel) - 1) / 10;
  const double divisor = monster.nMonId % kMonstersPerGroup == 0 ? 350 : 500;
  return monster.nMonId / divisor + kGrowthByBand[band];
}

struct Batch {
  int levels = 0;
  double price = 0;
};

// As many of `count` level-ups as `budget` pays for.
Batch QuoteLevelUps(const MonsterManager& rules, const MonsterItem& monster, int count,
                    double budget) {
  const double growth = PriceGrowth(monster);
  double step = monster.LevelUpPrice;
  Batch batch;
  while (batch.levels < std::min(count, LevelsLeft(monster))) {
    const double total = Finite(batch.price + rules.TransDiscountPrice(step, RESEARCH_UP_DISCOUNT));
    if (total > budget) break;
    batch = {batch.levels + 1, total};
    step *= growth;
  }
  return batch;
}

}  // namespace

void MonsterManager::MonsterLevelUpReal(int count, MonsterItem& monster) {
  for (int left = std::min(count, LevelsLeft(monster)); left > 0; --left) {
    monster.LevelUpPrice = Finite(monster.LevelUpPrice * PriceGrowth(monster));
    monster.Value = Finite(monster.Value + monster.LevelUpValue);
    monster.nLevel = LevelOf(monster) + 1;
  }
}

double MonsterManager::GetNeedPriceLevelUp(int count, const MonsterItem& monster) const {
  return QuoteLevelUps(*this, monster, count, std::numeric_limits<double>::infinity()).price;
}

int MonsterManager::GetLevelAvaliable(const MonsterItem& monster) const {
  if (monster.nLevel > kMaxLevel) return -1;
  return QuoteLevelUps(*this, monster, LevelsLeft(monster), Money().nCoin).levels;
}

bool MonsterManager::IsCriticalAtk() { return NuvrelCommon::GetRandom(1, 1000) <= 50; }

int MonsterManager::GetPushTimeForOffline() const {
  return ClampToInt(std::int64_t{pMonsterData->nBonusOffline} * 60 + pMonsterData->nMaxOfflineTime);
}

void MonsterManager::SetOffLineCoin(int secondsAway) {
  MonsterData& progress = *pMonsterData;
  if (secondsAway < kShortestPaidAbsence) return;
  // An absence that was still owed when the game ended adds to this one.
  const int owed = progress.bOFFLINE_go ? std::max(progress.nSecForOffline, 0) : 0;
  const int seconds = std::min(SaturatingAdd(owed, secondsAway), GetPushTimeForOffline());
  if (seconds <= owed) return;
  Log("TimeTimeTime {}", seconds);
  progress.nSecForOffline = seconds;

  double perSecond = 0;
  for (const MonsterItem& kind : progress.arMonsterList) {
    if (kind.bOpen) perSecond += TransUpValue(kind.Value, RESEARCH_MON_UP);
  }
  const double coins =
      (seconds - owed) * perSecond * (1 + progress.nMaxOpenMonster / 20.0) + progress.OFFLINE_Money;
  if (coins > 0) {
    progress.OFFLINE_Money = Finite(coins);
    progress.bOFFLINE_go = true;
  }
}

}  // namespace grim
