#pragma once

#include <memory>

#include "engine/Audio.h"

namespace engine {

// Plays through SDL_mixer, or silently where there is no sound device.
class SdlAudio final : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;

  void PreloadMusic(const std::filesystem::path& file) override;
  void PlayMusic(const std::filesystem::path& file, bool loop) override;
  void StopMusic() override;
  void PauseMusic() override;
  void ResumeMusic() override;

  void PreloadEffect(const std::filesystem::path& file) override;
  // When every channel is taken, the oldest effect gives way.
  int PlayEffect(const std::filesystem::path& file) override;
  void StopEffect(int id) override;
  // Holds the effects that are playing; those played afterwards are heard.
  void PauseEffects() override;
  void ResumeEffects() override;
  void SetEffectsVolume(float volume) override;

 private:
  struct Mixer;
  std::unique_ptr<Mixer> mixer_;  // Null without a device.
};

}  // namespace engine
