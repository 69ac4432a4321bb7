#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>

// A stress test is a number of rounds, each decided by its seed alone. The environment chooses:
//   GRIMBLETON_STRESS=long   many rounds instead of a few
//   GRIMBLETON_SEED=N        the first round's seed, 1 otherwise; the others count on from it
namespace stress {

// The test's own chance, apart from the game's.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : generator_(seed) {}

  std::uint32_t Next() { return static_cast<std::uint32_t>(generator_()); }
  std::size_t Below(std::size_t count) { return Next() % count; }
  int Between(int least, int most) { return least + static_cast<int>(Below(most - least + 1)); }
  bool OneIn(std::size_t count) { return Below(count) == 0; }
  // The list must not be empty.
  const auto& Pick(const auto& list) {
    return *std::next(std::begin(list), Below(std::size(list)));
  }

 private:
  std::mt19937 generator_;
};

// How often each thing happened.
using Tally = std::map<std::string, int>;

bool IsLongRun();

// Plays the rounds, printing each seed first, and then prints and answers what they counted. A
// round fails by throwing; one that hangs ends the program.
Tally PlayRounds(int few, int many, const std::function<void(Dice&, Tally&)>& round);

}  // namespace stress
