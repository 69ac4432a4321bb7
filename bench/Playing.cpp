#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "LateGame.h"
#include "Measures.h"
#include "engine/sdl/SdlRenderer.h"

namespace bench {
namespace {

// For the worst of many short things, where the wall clock would show other programs' turns.
Milliseconds ProcessorTimeOf(auto work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  };
  const auto start = now();
  work();
  return now() - start;
}

void SetAverage(benchmark::State& state, const char* counter, Milliseconds total) {
  state.counters[counter] = {total.count(), benchmark::Counter::kAvgIterations};
}

// Draws only now and then: every frame of two hours would take most of two hours.
void Watch(LateGame& game, engine::Seconds time) {
  for (; time > 0s; time -= game.GetRig().GetEngine().FrameInterval()) {
    game.GetRig().Step();
    game.GetRig().GetRenderer().EndFrame();  // Textures age by frames.
  }
  game.GetRig().Capture();  // Frames that nobody looks at would queue up in the driver.
  game.ForgetRecords();
}

// The player looks through the list, fights a wave, and then leaves the game to itself.
void PlayTenMinutes(LateGame& game) {
  const auto now = [&] { return game.GetRig().GetClock().Now(); };
  const auto end = now() + std::chrono::seconds(10min).count();
  for (int row = 1; row <= grim::kMonsterCount; row += 4) {
    game.ScrollToRow(row);
    Watch(game, 0s);
  }
  game.Tap(game.OpenBattle());
  while (!game.IsFightOver()) Watch(game, 0.5s);
  game.AwaitPopup(grim::POPUP_BATTLE_RESULT);
  game.Back();
  while (now() < end) Watch(game, 5s);
}

}  // namespace

// Only the first in a process meets fonts that have measured nothing yet.
void BuildScene(benchmark::State& state) {
  harness::Game game;
  game.Install(LateSave());
  game.Launch();
  game.GetRig().Capture();  // The intro has started the graphics driver.
  while (state.KeepRunning()) {
    const Milliseconds building = TimeOf([&] {
      game.GetRig().GetEngine().RunScene(grim::Main::createScene());
      game.GetRig().Step();
    });
    const Milliseconds decoding = TimeOf([&] { game.GetRig().Capture(); });
    state.counters = {{"build_ms", building.count()}, {"first_frame_ms", decoding.count()}};
  }
}

void Step(benchmark::State& state) {
  LateGame game;
  game.Run(5s);
  Milliseconds total{};
  while (state.KeepRunning()) {
    total += TimeOf([&] { game.GetRig().Step(); });
    game.ForgetRecords();
  }
  SetAverage(state, "step_ms", total);
}

// From the tap on START, which builds the wave, to the step that opens the result.
void Fight(benchmark::State& state) {
  LateGame game(LateSave().Wave(static_cast<int>(state.range())));
  const engine::Vec2 start = game.OpenBattle();
  game.Run(1s);
  while (state.KeepRunning()) {
    Milliseconds total = ProcessorTimeOf([&] { game.Tap(start); });
    Milliseconds worst = total;
    int steps = 1;
    for (; !game.IsFightOver(); ++steps) {
      const Milliseconds step = ProcessorTimeOf([&] { game.GetRig().Step(); });
      total += step;
      worst = std::max(worst, step);
      game.ForgetRecords();
    }
    state.counters = {{"fight_step_ms", total.count() / steps},
                      {"worst_step_ms", worst.count()},
                      {"steps", steps},
                      {"monsters_left", game.Scene().nMonsterCnt},
                      {"zombies_left", game.Scene().nZombieCnt}};
  }
}

void SaveAll(benchmark::State& state) {
  LateGame game;
  Milliseconds total{};
  while (state.KeepRunning()) {
    game.Run(1s);  // The database would skip the pages that have not changed.
    total += TimeOf(grim::GameApp::SaveDataAll);
  }
  SetAverage(state, "save_ms", total);
}

void TwoHours(benchmark::State& state) {
  LateGame game;
  while (state.KeepRunning()) {
    PlayTenMinutes(game);
    const double early = ResidentMegabytes(getpid());
    for (int minute = 10; minute < 120; minute += 10) PlayTenMinutes(game);
    state.counters["growth_mb"] = ResidentMegabytes(getpid()) - early;
  }
}

}  // namespace bench
