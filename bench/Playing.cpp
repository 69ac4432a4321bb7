#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <map>
#include <vector>

#include "LateGame.h"
#include "Measures.h"
#include "data/Records.h"
#include "engine/sdl/SdlRenderer.h"
#include "harness/game/Player.h"
#include "harness/game/SaveCounter.h"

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

// What the end of a step asks before it saves. The game stops at the first record that has changed;
// this asks every record, as a step that changed nothing does.
long ChangedRecords() {
  return std::ranges::count_if(grim::AllRecords(), &grim::DataInterface::HasUnsavedChange);
}

// A level-up and a purchase, a tap every six frames, then a merge, over and over. The popups that
// the merges bring are collected.
void PlayFast(LateGame& game, engine::Seconds time) {
  harness::Player player(game);
  const auto end = game.TimePlayed() + time;
  int row = 27;
  while (game.TimePlayed() < end) {
    if (game.Popup() != grim::POPUP_NONE) {
      player.Accept(game.Popup());
      continue;
    }
    if (grim::Monsters().GetMonsterItem(row)->nLevel >= grim::kMaxLevel) ++row;
    game.TapCaption("upgrade", &game.ScrollToRow(row));
    game.GetRig().Step(5);
    game.Tap(game.MakeButton());
    game.GetRig().Step(5);
    std::map<int, int> placeOf;
    for (const auto& [place, monster] : game.Board()) {
      if (monster < 0) continue;
      if (const auto [twin, alone] = placeOf.emplace(monster, place); !alone) {
        game.Drag(game.Place(place), game.Place(twin->second));
        break;
      }
    }
    game.ForgetRecords();
  }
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

// In wall time, on a file on the disk: how long a save keeps the step waiting, the disk included.
void SaveAll(benchmark::State& state) {
  // A folder in memory would wait for no disk whatever the store does.
  struct statfs folder {};
  if (statfs(std::filesystem::temp_directory_path().c_str(), &folder) == 0 &&
      folder.f_type == TMPFS_MAGIC) {
    return state.SkipWithError("the temporary folder is in memory: set TMPDIR to one on a disk");
  }
  LateGame game;
  std::vector<double> saves;
  while (state.KeepRunning()) {
    game.Run(1s);  // The database would skip the pages that have not changed.
    saves.push_back(TimeOf(grim::GameApp::SaveDataAll).count());
  }
  std::ranges::sort(saves);
  const auto share = [&](double part) {
    return saves[static_cast<std::size_t>(part * (saves.size() - 1))];
  };
  state.counters = {{"save_median_ms", share(0.5)},
                    {"save_p95_ms", share(0.95)},
                    {"save_worst_ms", saves.back()}};
}

// The saves are counted during the minute. They and the check at the end of each step run inside
// the steps, so they are timed afterwards, on the same game, and multiplied.
void SavingWhilePlaying(benchmark::State& state) {
  LateGame game(harness::Save::Middle().Coins(1e40));  // Levels to buy, and the coins for them.
  game.Run(1s);
  const harness::SaveCounter counter(game.host);
  while (state.KeepRunning()) {
    const int savesBefore = counter.Saves();
    const engine::Seconds start = game.TimePlayed();
    PlayFast(game, 60s);
    const engine::Seconds played = game.TimePlayed() - start;
    const int saves = counter.Saves() - savesBefore;

    constexpr int kTimings = 100;
    Milliseconds checking{};
    Milliseconds saving{};
    for (int i = 0; i < kTimings; ++i) {
      game.GetRig().Step();
      checking += ProcessorTimeOf([] { benchmark::DoNotOptimize(ChangedRecords()); });
      saving += ProcessorTimeOf(grim::GameApp::SaveDataAll);
    }
    const double steps = played / game.GetRig().GetEngine().FrameInterval();
    const Milliseconds cost = (saves * saving + steps * checking) / kTimings;
    state.counters = {{"saving_percent", 100 * cost / played},
                      {"saves", saves},
                      {"each_check_us", 1000 * checking.count() / kTimings},
                      {"each_save_ms", saving.count() / kTimings}};
  }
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
