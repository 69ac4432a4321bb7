#pragma once

// What a kind of monster costs and brings, research and the dark angel included.
namespace grim {

struct MonsterItem;

// In coins.
double BuyPrice(const MonsterItem& item);
double LevelUpCost(const MonsterItem& item);
double SalePrice(const MonsterItem& item);
// The factor by which a kind's make price grows with each one bought for coins.
double MakePriceGrowth(int monsterId);

// In gems: the nearer to the highest number reached, the dearer.
int GemPrice(int monsterId);
// In devils.
int OpenPrice(int monsterId);

double AttackOf(const MonsterItem& item);
double LifeOf(const MonsterItem& item);
double CoinsPerDig(const MonsterItem& item);

}  // namespace grim
