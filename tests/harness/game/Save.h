#pragma once

#include <functional>
#include <vector>

#include "data/MonsterData.h"

namespace harness {

// A saved game to start from, told as changes to that of a player who has just finished the
// tutorial: every question answered, every tip seen, 1000 coins, monster 1 and an empty board.
class Save {
 public:
  Save();
  // Around monster 30: most kinds open, some evolved, a half-full board and money to spend.
  static Save Middle();
  // All ninety open and evolved, and a full board.
  static Save Finished();

  Save& Coins(double coins);
  Save& Gems(int gems);
  Save& Devils(int devils);
  Save& Tutorial(int step);
  Save& Wave(int wave);
  Save& Place(int placeId, int monsterId);
  Save& Gift(int placeId, int monsterId);
  // Every kind up to this one has been reached and its reward collected.
  Save& Reached(int monsterId);
  // Every kind up to this one is open.
  Save& Opened(int monsterId);
  // Levels the kind up to there, so that its prices and value are real.
  Save& Level(int monsterId, int level);
  // Every kind up to this one is open, at the highest level and evolved.
  Save& Evolved(int monsterId);
  // Anything else: `change` runs with the records loaded.
  Save& With(std::function<void()> change);

  // Changes the live records.
  void Apply() const;

 private:
  Save& EachKindUpTo(int monsterId, std::function<void(grim::MonsterItem&)> change);

  std::vector<std::function<void()>> changes_;
};

}  // namespace harness
