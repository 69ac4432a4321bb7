#pragma once

#include <string>

#include "data/Rewards.h"

// What the shop asks and gives. The tab that shows an amount and the handler that moves it both
// ask here.
namespace grim {

// Of the next research, in devils.
int ResearchPrice();

// The trade of gems for devils.
inline constexpr int kTradePrice = 50;
inline constexpr Reward kTradeGoods{.devils = 50};

// Of the next dark angel, in gems.
int DarkAngelPrice();
// What the dark angels multiply coins by: in full while it fits 32 bits, then with a suffix.
std::string DarkAngelMultiplierText();

// Paid when the daily package is granted, and on every new day after that.
inline constexpr Reward kDailyGrant{.gems = 100, .devils = 100};

}  // namespace grim
