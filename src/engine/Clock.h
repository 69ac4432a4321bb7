#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// The calendar clock, which the player can set to anything.
class Clock {
 public:
  virtual ~Clock() = default;
  // Whole seconds since the epoch.
  virtual std::int64_t Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t Now() const override { return std::time(nullptr); }
};

}  // namespace engine
