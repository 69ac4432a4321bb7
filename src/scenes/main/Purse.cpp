// Moving money so that the heads-up boxes follow.

#include "data/Records.h"
#include "data/Rewards.h"
#include "scenes/main/Main.h"
#include "ui/TopLayer.h"

namespace grim {

void Main::Grant(const Reward& reward) {
  Money().AddCoins(reward.coins);
  Money().AddGems(reward.gems);
  Money().AddDevils(reward.devils);
  pTopLayer->Update_Money();
}

bool Main::SpendGems(int price) {
  if (price > 0 && Money().nCash < price) return false;
  Grant({.gems = -price});
  return true;
}

}  // namespace grim
