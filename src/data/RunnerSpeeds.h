#pragma once

#include "data/Cycle.h"

namespace grim {

// How fast a kind's runner works. It digs once in 2 / speed seconds; the grander members of a
// family of nine are the slower ones.
struct RunnerSpeeds {
  static constexpr float kBoost = 4;
  static constexpr float kGainPerTap = 0.4f;
  static constexpr float kLossPerWalk = 0.2f;

  constexpr explicit RunnerSpeeds(int monsterId)
      : starting(2 - static_cast<float>(TurnOf(monsterId, 9)) / 20),
        base(2 - static_cast<float>(TurnOf(monsterId, 9)) / 10),
        top(base + kBoost) {}

  float starting;  // Of a row that has just been built.
  float base;      // What a boost decays to.
  float top;
};

}  // namespace grim
