/*
 * Plays sounds through the real mixer and listens to what comes out. SDL's disk driver writes the
 * output to a file; `Tone` makes sound files of one pure pitch each, and `Heard` tells which of
 * the three pitches are in the newest output. Tests switch between giving an order to `audio` and
 * calling `Heard`, which waits in real time for fresh samples.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <complex>
#include <fstream>
#include <numbers>
#include <optional>
#include <thread>

#include "engine/Time.h"
#include "engine/sdl/SdlAudio.h"
#include "harness/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRate = 44100;
constexpr int kLow = 500;  // Pitches, in hertz.
constexpr int kMiddle = 1300;
constexpr int kHigh = 3100;

// The angle of a tone at a given sample, in radians. Writing and detecting share it, so both agree
// on pitch and rate.
double Phase(int pitch, std::size_t sample) {
  return 2 * std::numbers::pi * pitch * static_cast<double>(sample) / kRate;
}

// The real mixer, playing in real time into a file.
class Sound : public testing::Test {
 protected:
  // SDL reads these variables when it opens the device, so they must be set before `audio` is
  // made. That is why it is an optional and not a plain member.
  Sound() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    audio.emplace();
  }

  // The file is named after pitch and extension, so a second call with the same two overwrites the
  // first file.
  fs::path Tone(int pitch, const std::string& extension, Seconds length = 20s) {
    fs::path path = folder.Path() / (std::to_string(pitch) + extension);
    SF_INFO info{.samplerate = kRate,
                 .channels = 1,
                 .format = extension == ".mp3" ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                                               : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    std::vector<double> samples(static_cast<std::size_t>(length.count() * kRate));
    // At a fifth of full level, all three tones together reach 0.6 and cannot clip.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2 * std::sin(Phase(pitch, i));
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_write_double(file, samples.data(), std::ssize(samples));
    sf_close(file);
    return path;
  }

  // The pitches that sound a moment from now.
  std::vector<int> Heard() {
    // About 0.23 s are skipped, so that what was mixed before the latest order is not taken for
    // its result.
    constexpr std::size_t kLatency = 10000;  // In samples, each of two channels.
    std::vector<std::array<std::int16_t, 2>> samples(2048);
    const std::size_t bytes = samples.size() * sizeof(samples[0]);
    const std::size_t from = fs::file_size(output) + kLatency * sizeof(samples[0]);
    while (fs::file_size(output) < from + bytes) std::this_thread::sleep_for(5ms);
    std::ifstream(output, std::ios::binary)
        .seekg(static_cast<std::streamoff>(from))
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));

    std::vector<int> pitches;
    // The pitches are tried from low to high, so the result is always in that order, whichever
    // sound began first.
    for (const int pitch : {kLow, kMiddle, kHigh}) {
      // Turning the samples against a pitch and adding them up leaves a large sum only if that
      // pitch is present; others nearly cancel out. A tone at full volume averages half its
      // height, 0.2 * 32767 / 2 or about 3277, well over the limit of 1000.
      std::complex<double> sum;
      for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += std::polar(1.0, Phase(pitch, i)) * static_cast<double>(samples[i][0]);
      }
      if (std::abs(sum) / static_cast<double>(samples.size()) > 1000) pitches.push_back(pitch);
    }
    return pitches;
  }

  harness::TempFolder folder;
  fs::path output = folder.Path() / "output.raw";
  // Declared last and so destroyed first: the device stops writing before the folder with its
  // output is removed.
  std::optional<SdlAudio> audio;
};

TEST_F(Sound, MusicLoopsPausesAndIsReplaced) {
  // The jingle is shorter than the latency that `Heard` skips. Played once it is over before
  // anyone listens, so hearing it proves that it loops.
  const fs::path jingle = Tone(kLow, ".wav", 0.05s);
  audio->PlayMusic(jingle, false);
  EXPECT_THAT(Heard(), IsEmpty());
  audio->PlayMusic(jingle, true);
  EXPECT_THAT(Heard(), ElementsAre(kLow));
  audio->PauseMusic();
  EXPECT_THAT(Heard(), IsEmpty());
  audio->ResumeMusic();
  EXPECT_THAT(Heard(), ElementsAre(kLow));
  // The new music starts while the old is paused, and must not inherit the pause.
  audio->PauseMusic();
  audio->PlayMusic(Tone(kHigh, ".mp3"), true);
  EXPECT_THAT(Heard(), ElementsAre(kHigh));
  audio->StopMusic();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sound, EffectsMixAndPausingHoldsOnlyThoseThatPlay) {
  const fs::path middle = Tone(kMiddle, ".mp3");
  const int low = audio->PlayEffect(Tone(kLow, ".wav"));
  audio->PlayEffect(middle);
  EXPECT_THAT(Heard(), ElementsAre(kLow, kMiddle));
  audio->PauseEffects();
  audio->PlayEffect(Tone(kHigh, ".wav"));
  EXPECT_THAT(Heard(), ElementsAre(kHigh));
  audio->ResumeEffects();
  // A held effect can be stopped too; the middle one goes on from the same pause.
  audio->StopEffect(low);
  EXPECT_THAT(Heard(), ElementsAre(kMiddle, kHigh));
  // The volume applies to the two effects that are playing already as well as to the next one.
  audio->SetEffectsVolume(0);
  audio->PlayEffect(middle);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sound, ANewEffectIsHeardWhenEveryChannelIsHeldAndNoOldIdStopsIt) {
  const fs::path low = Tone(kLow, ".wav");
  // Enough effects to use up the channels, so the next one has to take a channel from a held one.
  std::vector<int> old(100);
  for (int& id : old) id = audio->PlayEffect(low);
  audio->PauseEffects();
  audio->PlayEffect(Tone(kHigh, ".wav"));
  // An id stands for one playing of a sound, not for a channel. The old id of the channel that was
  // taken over must not silence its new sound.
  for (const int id : old) audio->StopEffect(id);
  EXPECT_THAT(Heard(), ElementsAre(kHigh));
}

TEST_F(Sound, BadFilesAndAMissingDeviceMeanSilence) {
  std::ofstream(folder.Path() / "bad.wav") << "This is no sound.";
  for (const fs::path& file : {folder.Path() / "bad.wav", folder.Path() / "absent", fs::path()}) {
    EXPECT_EQ(audio->PlayEffect(file), Audio::kNoEffect);
    audio->PlayMusic(file, true);
  }
  EXPECT_THAT(Heard(), IsEmpty());

  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // `emplace` destroys the old mixer and builds one that finds no driver. From here on `Heard`
  // cannot be used, as it would wait for output that never comes.
  audio.emplace();
  audio->PlayMusic(Tone(kLow, ".wav", 0.1s), true);
  audio->PauseEffects();
  EXPECT_EQ(audio->PlayEffect(Tone(kLow, ".wav", 0.1s)), Audio::kNoEffect);
}

}  // namespace
}  // namespace engine
