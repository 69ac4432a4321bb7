#pragma once

#include <cstdint>
#include <random>

#include "kit/Geometry.h"

namespace assets {

// Chance that falls the same way on every machine, which the standard distributions do not.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}

  double Between(double low, double high) { return low + (high - low) * (engine_() / 0x1p32); }
  int Below(int limit) { return static_cast<int>(Between(0, limit)); }
  Point Within(Box box) { return {Between(box.x, box.Right()), Between(box.y, box.Bottom())}; }

 private:
  std::mt19937 engine_;
};

}  // namespace assets
