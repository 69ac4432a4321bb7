#pragma once

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace harness {

// A calendar clock that moves only when it is told to.
class VirtualClock final : public engine::Clock {
 public:
  explicit VirtualClock(std::int64_t now) : setTo_(now) {}

  std::int64_t Now() const override {
    // Sixty sixtieths must make a second, whichever way the sum is rounded.
    return setTo_ +
           std::chrono::floor<std::chrono::seconds>(since_ + engine::Seconds(1e-4)).count();
  }
  void Set(std::int64_t now) { *this = VirtualClock(now); }
  void Advance(engine::Seconds time) { since_ += time; }

 private:
  std::int64_t setTo_;
  engine::Seconds since_{0};
};

// The same numbers on every run with the same seed.
class SeededRandom final : public engine::Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : generator_(seed) {}

  std::uint32_t Next() override {
    if (queued_.empty()) return static_cast<std::uint32_t>(generator_());
    const std::uint32_t next = queued_.front();
    queued_.pop_front();
    return next;
  }
  // These come next, before the seeded ones go on.
  void Queue(std::initializer_list<std::uint32_t> numbers) {
    queued_.insert(queued_.end(), numbers);
  }

 private:
  std::mt19937 generator_;
  std::deque<std::uint32_t> queued_;
};

// Makes no sound, but notes what would be heard. Sounds go by their file's name, without folders.
struct RecordingAudio final : engine::Audio {
  using Path = std::filesystem::path;

  void PreloadMusic(const Path& file) override { preloaded.push_back(file.filename()); }
  void PlayMusic(const Path& file, bool loop) override {
    music = file.filename();
    musicLoops = loop;
    musicPaused = false;
    ++musicStarts;
  }
  void StopMusic() override { music.clear(); }
  void PauseMusic() override { musicPaused = true; }
  void ResumeMusic() override { musicPaused = false; }

  void PreloadEffect(const Path& file) override { preloaded.push_back(file.filename()); }
  int PlayEffect(const Path& file) override {
    if (file.empty()) return kNoEffect;
    effects.push_back(file.filename());
    return nextId++;
  }
  void StopEffect(int id) override { stoppedEffects.push_back(id); }
  void PauseEffects() override { effectsPaused = true; }
  void ResumeEffects() override { effectsPaused = false; }
  void SetEffectsVolume(float volume) override { effectsVolume = volume; }

  std::vector<std::string> preloaded;
  std::string music;  // Empty when none plays.
  bool musicLoops = false;
  bool musicPaused = false;
  int musicStarts = 0;
  std::vector<std::string> effects;  // In the order played; a test may clear it.
  std::vector<int> stoppedEffects;
  bool effectsPaused = false;
  float effectsVolume = 1;
  int nextId = 0;
};

}  // namespace harness
