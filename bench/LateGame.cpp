/*
 * Builds the rich saved game that the measures start from, and the game on the rig that plays it,
 * whose log sink is taken away once it has started.
 */
#include "LateGame.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "Measures.h"
#include "data/Records.h"
#include "engine/Log.h"

namespace bench {

harness::Save LateSave() {
  // Few enough coins for the digs to show in the counter.
  return harness::Save::Finished().Coins(1e54).Wave(kEvenWave).With([] {
    grim::Progress().bSpeedUp = true;
    grim::Progress().nSpeedTime = 3 * 60 * 60;
  });
}

LateGame::LateGame(const harness::Save& save) {
  Start(save);
  engine::SetLogSink(nullptr);
}

void LateGame::ForgetRecords() {
  GetRig().GetAudio().effects.clear();
  host.calls.clear();
}

engine::Vec2 LateGame::OpenBattle() {
  Tap(*Scene().pBattleBtn);
  const engine::Button* start = FindButton("Battle_Start_Bt.png");
  if (!start) throw std::runtime_error("The battle did not open");
  return CentreOf(*start);
}

double ResidentMegabytes(pid_t process) {
  double allPages = 0;
  double residentPages = 0;
  std::ifstream(fmt::format("/proc/{}/statm", process)) >> allPages >> residentPages;
  return residentPages * getpagesize() / 1e6;
}

}  // namespace bench
