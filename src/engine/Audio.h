#pragma once

#include <filesystem>

namespace engine {

// One music channel and many effects. Files are WAV or MP3, named by the path that
// `Assets::Find` gives; an empty path, or a file that does not decode, makes no sound.
class Audio {
 public:
  static constexpr int kNoEffect = -1;

  virtual ~Audio() = default;

  virtual void PreloadMusic(const std::filesystem::path& file) = 0;
  // Replaces whatever plays, from the beginning of the track.
  virtual void PlayMusic(const std::filesystem::path& file, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;

  virtual void PreloadEffect(const std::filesystem::path& file) = 0;
  // Answers an id for `StopEffect`, or `kNoEffect`.
  virtual int PlayEffect(const std::filesystem::path& file) = 0;
  virtual void StopEffect(int id) = 0;
  virtual void PauseEffects() = 0;
  virtual void ResumeEffects() = 0;
  // From 0 to 1.
  virtual void SetEffectsVolume(float volume) = 0;
};

}  // namespace engine
