#pragma once

#include <cstdint>
#include <cstdlib>

namespace engine {

// The one source of chance.
class Random {
 public:
  virtual ~Random() = default;
  // Uniform over all 32 bits.
  virtual std::uint32_t Next() = 0;
};

class SystemRandom final : public Random {
 public:
  std::uint32_t Next() override { return arc4random(); }
};

}  // namespace engine
