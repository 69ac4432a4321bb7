/*
 * Computes the shop's changing prices from progress and the dark angel's level.
 */
#include "data/ShopPrices.h"

#include <limits>

#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "data/DarkAngel.h"
#include "data/Records.h"

namespace grim {

int ResearchPrice() { return SaturatingMultiply(2, Progress().nLevCnt); }

// Level 0 asks 300 and level 2 asks 900, up to the limit of int.
int DarkAngelPrice() { return SaturatingMultiply(300, SaturatingAdd(DarkAngelLevel(), 1)); }

std::string DarkAngelMultiplierText() {
  const double multiplier = WithDarkAngel(1);
  // Tested first because converting a double beyond int's range is undefined.
  if (multiplier > std::numeric_limits<int>::max())
    return NuvrelCommon::TransNumberPostfix(multiplier);
  return std::to_string(static_cast<int>(multiplier));
}

}  // namespace grim
