/*
 * Keeps the research bonuses as plain numbers in the progress record and applies the percentages
 * to prices and values. `kResearch` ties each kind to its member, so that reading, raising and
 * capping share one table. An upgrade picks a kind, swaps it if it is at its cap, then raises it;
 * the raise itself checks no cap.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "data/MonsterManager.h"

namespace grim {
namespace {

constexpr int kLargestDiscount = 99;

struct Research {
  int MonsterData::*value;
  int perLevel;
  // In levels, not in the stored unit: 88 levels of 15 minutes are 1320 minutes, or 22 hours, on
  // top of the 7200 seconds that a new game has.
  int highestLevel;
};

// In the order of `RESEARCH_TYPE`. The last one's cap makes a whole day of offline time.
constexpr std::array<Research, 4> kResearch{{
    {&MonsterData::nMakeDiscount, 1, kLargestDiscount},
    {&MonsterData::nUpDiscount, 1, kLargestDiscount},
    {&MonsterData::nMonUp, 1, std::numeric_limits<int>::max()},
    {&MonsterData::nBonusOffline, 15, 88},
}};

RESEARCH_TYPE KindOf(int number) {
  const bool known = number >= RESEARCH_MAKE_DISCOUNT && number <= RESEARCH_BONUS_OFFLINE;
  return known ? RESEARCH_TYPE{number} : RESEARCH_BONUS_OFFLINE;
}

const Research& RulesOf(RESEARCH_TYPE type) { return kResearch[KindOf(type)]; }

// 0 to 25 is the first kind, 26 to 50 the second, and so on.
RESEARCH_TYPE DrawKind() { return KindOf(std::max(NuvrelCommon::GetRandom(0, 100) - 1, 0) / 25); }

RESEARCH_TYPE NextInRotation(int& position) {
  // After 3 comes 4, which wraps to 0.
  if (Increment(position) > RESEARCH_BONUS_OFFLINE) position = RESEARCH_MAKE_DISCOUNT;
  return KindOf(position);
}

}  // namespace

int MonsterManager::GetResearchValue(RESEARCH_TYPE type) const {
  return *pMonsterData.*RulesOf(type).value;
}

int MonsterManager::GetResearchLevel(RESEARCH_TYPE type) const {
  // 90 stored minutes at 15 a level make level 6.
  return GetResearchValue(type) / RulesOf(type).perLevel;
}

int MonsterManager::IncreaseResearchLevel(RESEARCH_TYPE type) {
  return Increment(*pMonsterData.*RulesOf(type).value, RulesOf(type).perLevel);
}

RESEARCH_TYPE MonsterManager::PickLevelResearch() {
  const bool drawn = Increment(pMonsterData->nLevCnt) % 2 != 0;
  const RESEARCH_TYPE picked = drawn ? DrawKind() : NextInRotation(pMonsterData->nNowRId);
  // A capped pick is replaced, not drawn again; if it came from the rotation, that has still moved
  // on.
  return GetResearchLevel(picked) < RulesOf(picked).highestLevel ? picked : RESEARCH_MON_UP;
}

RESEARCH_TYPE MonsterManager::UpgradeResearch() {
  const RESEARCH_TYPE picked = PickLevelResearch();
  IncreaseResearchLevel(picked);
  return picked;
}

double MonsterManager::TransDiscountPrice(double price, RESEARCH_TYPE type) const {
  // A stored 120 counts as 99, so that a positive price is not cut to zero or below: 500 becomes
  // 5.
  return Finite(price * ((100.0 - std::min(GetResearchValue(type), kLargestDiscount)) / 100));
}

double MonsterManager::TransUpValue(double value, RESEARCH_TYPE type) const {
  // There is no ceiling here: 30 percent turns 200 into 260.
  return Finite(value * ((GetResearchValue(type) + 100.0) / 100));
}

}  // namespace grim
