#pragma once

#include <sys/types.h>

#include <chrono>

#include "harness/game/Game.h"

namespace bench {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Ninety kinds open and evolved, a full board, and a speed boost that outlasts any measure.
harness::Save LateSave();

// A game in its main scene that, like the real program, keeps no log.
class LateGame : public harness::Game {
 public:
  explicit LateGame(const harness::Save& save = LateSave());

  // Drops the sounds and host calls that the rig has noted, which are not the game's memory.
  void ForgetRecords();
  // Pays for a battle, and answers where its START button is.
  engine::Vec2 OpenBattle();
  bool IsFightOver() { return Popup() == grim::POPUP_BATTLE_RESULT; }
};

// How long `work` takes by the wall clock.
Milliseconds TimeOf(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

double ResidentMegabytes(pid_t process);

}  // namespace bench
