// Runs the measures and prints their figures beside the goals.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "Measures.h"

namespace bench {
namespace {

// Benchmarks run in the order of registration, and this one needs fonts that have measured nothing
// yet, so it stays first.
BENCHMARK(BuildScene)->Iterations(1);
// 3600 steps are a minute of play at 60 a second.
BENCHMARK(Step)->Iterations(3600);
// The other two waves are swept away, and overrun the monsters.
BENCHMARK(Fight)->Iterations(1)->Arg(100)->Arg(kEvenWave)->Arg(200);
// Of 400 sorted times, the median is at index 199 and the 95th percentile at 379, which leaves 20
// slower ones above it.
BENCHMARK(SaveAll)->Iterations(400);
BENCHMARK(SavingWhilePlaying)->Iterations(1);
BENCHMARK(DrawAgainstSdl)->Iterations(600);
BENCHMARK(DrawManyRows)->Iterations(4);
BENCHMARK(TwoHours)->Iterations(1);
BENCHMARK(RealWindow)->Iterations(1);

// `counter` must match the name that a measure sets, or the goal gets no row. `limit` is the
// highest figure allowed, or the lowest where `atLeast` is set.
struct Goal {
  const char* counter;
  const char* measure;
  double limit;
  const char* unit;
  bool atLeast = false;
};

// Rows print in this order, and an indented text continues the row above. Texts longer than 50
// characters would push the columns out of line.
constexpr auto kGoals = std::to_array<Goal>({
    {"step_ms", "a step of the late game, on average", 0.15, "ms"},
    {"fight_step_ms", "a step of a fight, on average", 0.3, "ms"},
    {"worst_step_ms", "  and at worst", 4, "ms"},
    {"against_sdl", "a frame, against its quads given straight to SDL", 1.2, "x"},
    {"against_5_rows", "a frame with 90 rows open, against 5", 1.1, "x"},
    {"fps", "the real window, without a GPU", 60, "frames/s", true},
    {"build_ms", "building the main scene, nothing cached", 150, "ms"},
    {"save_median_ms", "a save, in wall time: the median", 1, "ms"},
    {"save_p95_ms", "  and the 95th percentile", 1, "ms"},
    {"saving_percent", "the cost of saving during a minute of fast play", 1, "% of a core"},
    {"resident_mb", "memory after scrolling the list and a fight", 200, "MB"},
    {"growth_mb", "its growth from minute 10 to minute 120", 2, "MB"},
    {"minimised_fps", "minimised", 0, "frames/s"},
    {"minimised_percent", "  and its use of a core", 1, "%"},
});

// Adds the table of goals to the usual report. Of a counter that several runs have, the highest
// value counts.
class GoalReporter final : public benchmark::ConsoleReporter {
 public:
  GoalReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // A failed run has no figures to trust, and aggregates only repeat what the iterations gave.
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      for (const auto& [name, counter] : run.counters) {
        // The first value seeds the entry and later ones can only raise it: 2, 3 and 1 leave 3.
        // That is the strict choice for upper limits; the one lower limit, fps, comes from a
        // single run.
        double& highest = figures_.try_emplace(name, counter.value).first->second;
        highest = std::max(highest, counter.value);
      }
    }
  }

  void Finalize() override {
    GetOutputStream() << fmt::format("\n{:50}{:>9}{:>7}\n", "", "measured", "goal");
    for (const auto& [counter, measure, limit, unit, atLeast] : kGoals) {
      // A measure that was filtered out or failed leaves no figure, and its goal is skipped.
      if (!figures_.contains(counter)) continue;
      const double figure = figures_[counter];
      // Meeting the limit exactly is enough, which a goal of 0 needs. The unrounded figure is
      // compared, so 1.204 prints as 1.2 and still misses 1.2.
      const bool met = atLeast ? figure >= limit : figure <= limit;
      GetOutputStream() << fmt::format("{:50}{:9.3g}{:7} {:12}{}\n", measure, figure, limit, unit,
                                       met ? "met" : "MISSED");
    }
  }

 private:
  std::map<std::string, double> figures_;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  // Takes the library's own flags out of the arguments, so whatever is left is a mistake and ends
  // the program before anything runs.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  bench::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
