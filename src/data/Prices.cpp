/*
 * Turns a kind's stored values into what it costs and brings, through the research discount or
 * bonus and, for coins gained, the dark angel's factor.
 */
#include "data/Prices.h"

#include <array>
#include <cstdint>

#include "data/DarkAngel.h"
#include "data/Records.h"

namespace grim {

double BuyPrice(const MonsterItem& item) {
  return Monsters().TransDiscountPrice(item.MakePrice, RESEARCH_MAKE_DISCOUNT);
}

double LevelUpCost(const MonsterItem& item) {
  return Monsters().TransDiscountPrice(item.LevelUpPrice, RESEARCH_UP_DISCOUNT);
}

double SalePrice(const MonsterItem& item) { return WithDarkAngel(item.MakePrice / 10); }

double MakePriceGrowth(int monsterId) {
  // Every ninth kind grows more slowly than its neighbours: 27 gives 1.1 + 27 / 460, about 1.159,
  // while 26 gives about 1.187.
  const bool ninth = monsterId % 9 == 0;
  if (monsterId <= 27) return 1.1 + monsterId / (ninth ? 460.0 : 300.0);
  if (monsterId <= 39) return 1.05;
  if (monsterId <= 69) return 1.1;
  return 1.1 + monsterId / (ninth ? 960.0 : 900.0);
}

int GemPrice(int monsterId) {
  constexpr std::array kByDistance{200, 100, 40, 20, 10, 8, 6, 4};
  // Widened so that the subtraction cannot overflow. With 10 reached, kind 8 is 2 away and costs
  // 40; kinds above 10 or more than 7 below cost 2.
  const std::int64_t distance = std::int64_t{Progress().nMaxOpenMonster} - monsterId;
  return distance >= 0 && distance < std::ssize(kByDistance) ? kByDistance[distance] : 2;
}

int OpenPrice(int monsterId) { return monsterId + 2; }

double AttackOf(const MonsterItem& item) {
  return Monsters().TransUpValue(item.Value, RESEARCH_MON_UP);
}

double LifeOf(const MonsterItem& item) { return AttackOf(item) * 1.7; }

double CoinsPerDig(const MonsterItem& item) { return WithDarkAngel(AttackOf(item)); }

}  // namespace grim
