/*
 * Plays music and effects through SDL_mixer, decoding each file on first use and keeping it until
 * the mixer goes. Without a device the mixer is dropped, and every call then does nothing. Effects
 * are known to callers by ids, which are matched to channels here.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/Log.h"
#include "engine/sdl/MutedStderr.h"
#include "engine/sdl/Owned.h"
#include "engine/sdl/Subsystem.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kSamplesPerBuffer = 1024;
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kEndlessly = -1;

bool OpenDevice() {
  const MutedStderr muted;
  return Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kSamplesPerBuffer) == 0;
}

// Reads each file once, also one that does not decode.
template <typename Sound, auto Load, auto Free>
class SoundCache {
 public:
  Sound* Find(const std::filesystem::path& file) {
    if (file.empty()) return nullptr;
    const auto [entry, isNew] = sounds_.try_emplace(file.native());
    // A failed load leaves null in the map, so it is logged once and not repeated.
    if (isNew) {
      entry->second.reset(Load(file.c_str()));
      if (!entry->second) Log("Cannot decode {}: {}", file.string(), Mix_GetError());
    }
    return entry->second.get();
  }

 private:
  std::map<std::string, Owned<Sound, Free>> sounds_;
};

struct SoundDevice {
  ~SoundDevice() {
    if (!isOpen) return;
    Mix_CloseAudio();
    Mix_Quit();
  }

  // Order matters: the subsystem starts before the device is opened, and stops only after the
  // destructor's body has closed it.
  Subsystem audio{SDL_INIT_AUDIO};
  bool isOpen = audio.IsStarted() && OpenDevice();
};

}  // namespace

struct SdlAudio::Mixer {
  // Declared first so that it is destroyed last: the sounds must be freed while the mixer is still
  // open.
  SoundDevice device;
  SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music;
  SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
  // Ids count up, so that a stale one cannot stop a later effect on the same channel.
  std::array<int, kChannels> idOnChannel{};
  int lastId = 0;
};

SdlAudio::SdlAudio() : mixer_(std::make_unique<Mixer>()) {
  if (mixer_->device.isOpen) {
    Mix_AllocateChannels(kChannels);
  } else {
    Log("Playing without sound: {}", SDL_GetError());
    mixer_.reset();
  }
}

SdlAudio::~SdlAudio() = default;

void SdlAudio::PreloadMusic(const std::filesystem::path& file) {
  if (mixer_) mixer_->music.Find(file);
}

void SdlAudio::PlayMusic(const std::filesystem::path& file, bool loop) {
  if (!mixer_) return;
  Mix_HaltMusic();
  // Music counts the times it is played, so 1 is once. The old music has stopped even if the new
  // file does not load.
  if (Mix_Music* music = mixer_->music.Find(file)) Mix_PlayMusic(music, loop ? kEndlessly : 1);
}

void SdlAudio::StopMusic() {
  if (mixer_) Mix_HaltMusic();
}

void SdlAudio::PauseMusic() {
  if (mixer_) Mix_PauseMusic();
}

void SdlAudio::ResumeMusic() {
  if (mixer_) Mix_ResumeMusic();
}

void SdlAudio::PreloadEffect(const std::filesystem::path& file) {
  if (mixer_) mixer_->effects.Find(file);
}

int SdlAudio::PlayEffect(const std::filesystem::path& file) {
  Mix_Chunk* effect = mixer_ ? mixer_->effects.Find(file) : nullptr;
  if (!effect) return kNoEffect;
  auto& ids = mixer_->idOnChannel;
  int channel = Mix_GroupAvailable(kAllChannels);
  // No channel is free, so the lowest id, which started first, is replaced: of 40, 12 and 25 it is
  // 12.
  if (channel < 0) channel = static_cast<int>(std::ranges::min_element(ids) - ids.begin());
  // For effects the last argument counts repeats, so 0 plays once.
  if (Mix_PlayChannel(channel, effect, 0) < 0) return kNoEffect;
  return ids[channel] = ++mixer_->lastId;
}

void SdlAudio::StopEffect(int id) {
  if (!mixer_) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    // An id stays on its channel after the effect has ended, until another effect takes the
    // channel.
    if (mixer_->idOnChannel[channel] == id) Mix_HaltChannel(channel);
  }
}

void SdlAudio::PauseEffects() {
  if (mixer_) Mix_Pause(kAllChannels);
}

void SdlAudio::ResumeEffects() {
  if (mixer_) Mix_Resume(kAllChannels);
}

void SdlAudio::SetEffectsVolume(float volume) {
  // Half volume, 0.5, becomes 64 of SDL_mixer's 128.
  if (mixer_)
    Mix_Volume(kAllChannels, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace engine
