/*
 * Measures the real program by clicking through it on a virtual display while its frames,
 * processor time and memory are read from outside. A rehearsal on the rig comes first and yields
 * the points to click, and a late save is stored in the folder that the program then opens. After
 * the run the save is loaded again, to prove that the clicks paid for a battle.
 */
#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <thread>

#include "LateGame.h"
#include "Measures.h"
#include "data/Records.h"
#include "data/Waves.h"
#include "harness/Process.h"
#include "ui/GameHelper.h"

namespace bench {
namespace {

using engine::Seconds;
using engine::Vec2;
using std::this_thread::sleep_for;

// Where the player will click: a rehearsal on the rig finds out.
struct Targets {
  Vec2 play;
  Vec2 list;
  Vec2 battle;
  Vec2 start;
};

Targets Rehearse() {
  LateGame game;
  // The fields are filled in the order written, so the list and the battle button are located
  // before OpenBattle taps anything.
  Targets targets{.list = grim::Helper().rtScrollArea.Centre(),
                  .battle = LateGame::CentreOf(*game.Scene().pBattleBtn),
                  .start = game.OpenBattle()};
  game.Close();
  game.Launch();
  // Five seconds take the relaunched game past its splash of 2.5 s before the label is looked up.
  game.Run(5s);
  targets.play = LateGame::CentreOf(*game.FindLabel(game.host.texts["game_start"]));
  return targets;
}

// The real program on a display of its own, drawing and mixing its sound in software.
class Program {
 public:
  explicit Program(const std::filesystem::path& dataFolder)
      : process_({GRIMBLETON_PROGRAM, "--data-dir", dataFolder},
                 {"DISPLAY=" + display_.Name(), "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy",
                  "LD_PRELOAD=" GRIMBLETON_FRAME_COUNTER}) {}

  // `button` is what follows xdotool's "click": 1 is the left one, 5 the wheel.
  void Click(Vec2 at, std::string_view button = "1") const {
    // The engine counts y from the bottom and the window from the top: in a window 800 high, y =
    // 100 is clicked at 700.
    display_.OnWindow(fmt::format("mousemove --window %1 {:.0f} {:.0f} click {}", at.x,
                                  engine::SdlWindow::kScreenSize.height - at.y, button));
  }
  // Without a window manager, this is what minimising comes to.
  void Minimise() const { display_.OnWindow("windowunmap"); }

  double Megabytes() const { return ResidentMegabytes(process_.Id()); }
  // The preloaded counter writes one byte for each frame, so the length of the output serves as
  // the number of frames.
  double Frames() const { return static_cast<double>(process_.Output().size()); }
  double ProcessorSeconds() const {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process_.Id(), &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  }

 private:
  // Must stay declared before the process, which needs the display's name to start and is
  // destroyed first.
  harness::VirtualDisplay display_;
  harness::Process process_;
};

struct Rates {
  double framesPerSecond;
  double percentOfCore;
};

// Divides the growth of two readings by the measured time: 600 frames and 0.5 s of processor time
// in 10 s give 60 frames/s and 5%. The clock adds up all threads, so the percentage can pass 100.
Rates RatesDuring(const Program& program, auto activity) {
  const double frames = program.Frames();
  const double busy = program.ProcessorSeconds();
  const double seconds = Seconds(TimeOf(activity)).count();
  return {(program.Frames() - frames) / seconds,
          (program.ProcessorSeconds() - busy) / seconds * 100};
}

void Play(const Program& program, const Targets& targets, benchmark::UserCounters& figures) {
  const auto tenSeconds = [] { sleep_for(10s); };
  // 300 frames are five seconds at 60 a second, as long as the rehearsal gave the intro.
  harness::Eventually([&] { return program.Frames() > 5 * 60; });
  program.Click(targets.play);
  sleep_for(2s);
  const Rates idle = RatesDuring(program, tenSeconds);
  // 120 wheel clicks 80 ms apart take about 9.6 s, close to the ten seconds of the other phases.
  const Rates scrolling =
      RatesDuring(program, [&] { program.Click(targets.list, "--repeat 120 --delay 80 5"); });
  program.Click(targets.battle);
  sleep_for(1s);
  program.Click(targets.start);
  const Rates fighting = RatesDuring(program, tenSeconds);
  // The highest reading counts, until the longest fight is over and its result is up.
  double megabytes = 0;
  for (int second = 0; second < 22; ++second, sleep_for(1s)) {
    megabytes = std::max(megabytes, program.Megabytes());
  }
  program.Minimise();
  // The goal for minimised frames is 0, so a single late one inside the measured time would miss
  // it.
  sleep_for(1s);
  const Rates minimised = RatesDuring(program, tenSeconds);

  // The slowest of the three phases counts. Rounding lets 59.7 pass a goal of 60, while 59.4
  // becomes 59 and misses it.
  figures = {{"fps", std::round(std::min({idle.framesPerSecond, scrolling.framesPerSecond,
                                          fighting.framesPerSecond}))},
             {"idle_fps", idle.framesPerSecond},
             {"idle_percent", idle.percentOfCore},
             {"scrolling_fps", scrolling.framesPerSecond},
             {"fighting_fps", fighting.framesPerSecond},
             {"resident_mb", megabytes},
             {"minimised_fps", minimised.framesPerSecond},
             {"minimised_percent", minimised.percentOfCore}};
}

}  // namespace

void RealWindow(benchmark::State& state) {
  const Targets targets = Rehearse();
  // Saved just now, or the offline earnings' popup would be in the way.
  harness::Game stored;
  stored.host.scrambles = false;
  stored.GetRig().GetClock().Set(std::time(nullptr));
  stored.Start(LateSave());
  const int gems = grim::Money().nCash;
  stored.Close();

  while (state.KeepRunning()) Play(Program(stored.DataFolder()), targets, state.counters);

  stored.Launch();
  // The balance must have dropped by exactly one battle. A second iteration on the same folder
  // would pay again, so this measure is registered for one.
  if (grim::Money().nCash != gems - grim::kBattlePrice) {
    state.SkipWithError("The clicks did not start a battle");
  }
}

}  // namespace bench
