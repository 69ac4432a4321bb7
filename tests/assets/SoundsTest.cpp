/*
 * Decodes the shipped music and sound effects with libsndfile and checks their format, length and
 * loudness. CheckEach turns a name into a Sound, applies the common checks, then passes it to the
 * captureless lambda of the test that called it. Times are turned into sample counts at the file's
 * own rate, and loudness is in decibels below full scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sndfile.hh>
#include <span>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kMusic{"main_go.mp3", "battle.mp3"};
const std::vector<std::string> kDigging{"hit.wav", "coincoin.wav"};
const std::vector<std::string> kOtherEffects{
    "area_pass.mp3", "btn.wav",     "change_direct.mp3", "change_direct.wav", "detroy.mp3",
    "gotchar.wav",   "hit1.mp3",    "levelup.wav",       "lock_btn.wav",      "merge.wav",
    "popup.wav",     "success.wav", "new_monster.wav"};

// A decoded file; without samples when it is missing or broken.
struct Sound {
  explicit Sound(const std::string& name) : file(GRIMBLETON_ASSET_DIR "/" + name) {
    // Room for the announced length first, then a cut to what was really read, so a short read
    // leaves no zeros at the end.
    samples.resize(file.frames() * file.channels());
    samples.resize(file.read(samples.data(), std::ssize(samples)));
  }

  std::size_t SamplesIn(double seconds) const {
    // Samples are interleaved: 0.02 seconds of 44100 Hz stereo are 882 frames, or 1764 samples.
    return std::lround(seconds * file.samplerate()) * file.channels();
  }
  std::span<const float> First(double seconds) const {
    return std::span(samples).first(SamplesIn(seconds));
  }
  std::span<const float> Last(double seconds) const {
    return std::span(samples).last(SamplesIn(seconds));
  }

  SndfileHandle file;
  std::vector<float> samples;
};

// Full scale, 1.0, is 0 dB, 0.5 is about -6 dB and pure silence is minus infinity. `samples` must
// not be empty.
double PeakDecibels(std::span<const float> samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return 20 * std::log10(std::max(-low, high));
}

double MeanDecibels(std::span<const float> samples) {
  // The 0.0 makes the sum run in double. Energy is already squared, hence 10 and not 20 in front
  // of the logarithm.
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  return 10 * std::log10(energy / samples.size());
}

// Runs `check` on each file that decodes, is in the format its name claims, and neither clips
// nor is silent.
void CheckEach(const std::vector<std::string>& names, void (*check)(const Sound&)) {
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const Sound sound(name);
    // Ends the whole loop, so the names after a broken file go unchecked.
    ASSERT_FALSE(sound.samples.empty()) << sound.file.strError();
    EXPECT_EQ(sound.file.format() & SF_FORMAT_TYPEMASK,
              name.ends_with(".mp3") ? SF_FORMAT_MPEG : SF_FORMAT_WAV);
    EXPECT_LT(PeakDecibels(sound.samples), -3);
    EXPECT_GT(MeanDecibels(sound.samples), -50);
    check(sound);
  }
}

TEST(Sounds, MusicLoopsWithoutAGapOrAClick) {
  CheckEach(kMusic, [](const Sound& music) {
    // First and Last need at least as many samples as they return, so a short file has to stop
    // here.
    ASSERT_GE(music.samples.size(), music.SamplesIn(30));
    // An encoder's padding would be silence at one end or the other.
    EXPECT_GT(MeanDecibels(music.First(0.005)), -70);
    EXPECT_GT(MeanDecibels(music.Last(0.005)), -70);
    const auto channels = music.file.channels();
    for (int channel = 0; channel < channels; ++channel) {
      // Compares the first frame with the last, channel by channel; in stereo, channel 0 ends at
      // end()[-2]. A jump between them would click at the loop.
      EXPECT_NEAR(music.samples[channel], music.samples.end()[channel - channels], 0.01);
    }
  });
}

TEST(Sounds, EffectsAnswerAtOnceAndDieAway) {
  CheckEach(kOtherEffects, [](const Sound& effect) {
    EXPECT_LT(effect.samples.size(), effect.SamplesIn(2.5));
    EXPECT_GT(PeakDecibels(effect.First(0.02)), -30);
    EXPECT_LT(PeakDecibels(effect.Last(0.001)), -60);
  });
}

TEST(Sounds, DiggingIsBriefAndQuiet) {
  CheckEach(kDigging, [](const Sound& dig) {
    EXPECT_LT(dig.samples.size(), dig.SamplesIn(0.2));
    EXPECT_LT(PeakDecibels(dig.samples), -22);
  });
}

}  // namespace
