#pragma once

namespace engine {

// Keeps a part of SDL, such as `SDL_INIT_AUDIO`, started.
class Subsystem {
 public:
  explicit Subsystem(unsigned flag);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

  // If it is not, `SDL_GetError` says why.
  bool IsStarted() const { return started_; }

 private:
  unsigned flag_;
  bool started_;
};

}  // namespace engine
