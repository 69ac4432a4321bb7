/*
 * Lists six of the game's records through their common base, for loops.
 */
#pragma once

#include <array>

#include "data/Records.h"

namespace stress {

inline std::array<grim::DataInterface*, 6> SixRecords() {
  using namespace grim;
  return {&Settings(), &Timers(), &Money(), &Ads(), &Quests(), &Progress()};
}

}  // namespace stress
