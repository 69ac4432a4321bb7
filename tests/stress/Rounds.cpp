/*
 * Plays rounds one after another, each with its own Dice and a time limit, while one Tally runs
 * through them all. A round that throws is recorded as a test failure, and the next seed still
 * gets its turn.
 */
#include "stress/Rounds.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace stress {
namespace {

// Far more than any round needs, even on a busy machine.
constexpr unsigned kSecondsToAHang = 500;

std::string Setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}

}  // namespace

bool IsLongRun() { return Setting("GRIMBLETON_STRESS", "short") == "long"; }

Tally PlayRounds(int few, int many, const std::function<void(Dice&, Tally&)>& round) {
  auto seed = static_cast<std::uint32_t>(std::stoul(Setting("GRIMBLETON_SEED", "1")));
  Tally tally;
  for (int left = IsLongRun() ? many : few; left > 0; --left, ++seed) {
    fmt::print("GRIMBLETON_SEED={}\n", seed);
    // Flushed now, since SIGALRM kills the process without emptying its buffers, and the seed of
    // the hung round would be lost.
    std::fflush(stdout);
    alarm(kSecondsToAHang);
    try {
      Dice dice(seed);
      round(dice, tally);
    } catch (const std::exception& fault) {
      ADD_FAILURE() << "GRIMBLETON_SEED=" << seed << ": " << fault.what();
    }
    alarm(0);
  }
  for (const auto& [what, count] : tally) fmt::print("{:>8}  {}\n", count, what);
  return tally;
}

}  // namespace stress
