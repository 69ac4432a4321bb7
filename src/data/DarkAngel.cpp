/*
 * Doubles an amount once per level in the progress record, so level 3 turns 5 into 40.
 */
#include "data/DarkAngel.h"

#include "common/Saturate.h"
#include "data/Records.h"

namespace grim {

int DarkAngelLevel() {
  int& level = Progress().nDAL;
  if (level < 0) level = 0;
  return level;
}

double WithDarkAngel(double amount) { return Doubled(amount, DarkAngelLevel()); }

}  // namespace grim
