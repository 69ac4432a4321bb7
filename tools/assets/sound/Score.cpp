/*
 * Mixes tunes and effects down to finished recordings. A Studio lays the notes on a dry tape,
 * placed by swing and by the bars recorded so far, and adds reverb to a copy. The steps after that
 * depend on their order: a tune's overhang is folded onto its start before the peak is set, since
 * folding can raise it, while an effect gets its peak first, because its tail is cut relative to
 * that.
 */
#include "sound/Score.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <tuple>

#include "kit/Dice.h"
#include "sound/Notation.h"

namespace assets::sound {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr double kStraight = 0.5;
constexpr float kSoftDecibels = -7;
// No player strikes twice alike; without this, repeated notes sound like a machine.
constexpr float kUnevennessDecibels = 2;
constexpr float kTailDecibels = -50;
constexpr double kFadeOutSeconds = 0.02;

// Records sections one after another.
class Studio {
 public:
  Studio(double bar_seconds, double swing) : bar_seconds_(bar_seconds), swing_(swing) {}

  // `bars_` moves on after the last line, because all lines of a section are placed from the same
  // Length(). The tape is then padded to whole bars, so a section that ends in rests keeps its
  // time and WrapRound has a full loop to work on.
  void Record(const Section& section) {
    for (const auto& line : section.lines) {
      for (const auto& note : ReadNotes(line.pattern, section.chords)) Record(line, note);
    }
    bars_ += CountBars(section.chords);
    tape_.resize(std::max(tape_.size(), Length()));
  }

  // Of the bars recorded so far. The tape is longer by what rings on after them.
  std::size_t Length() const { return SamplesIn(bars_ * bar_seconds_); }

  Stereo MixDown(const Reverb& reverb) const {
    Stereo mix = tape_;
    AddReverb(reverb, mix);
    return mix;
  }

 private:
  void Record(const Line& line, const Note& note) {
    // Both ends of the note go through the swing, so its length follows from where in the beat it
    // lies.
    const double start = SecondsAt(note.start);
    const Mono& take = Take(line.instrument, note.pitch + 12 * line.octave,
                            SecondsAt(note.start + note.length) - start);
    // Pan becomes an angle from 0 to a quarter turn. In the middle both gains are about 0.71, so
    // the power stays the same from left to right.
    const float angle = (line.pan + 1) * std::numbers::pi_v<float> / 4;
    const Frame gains = Frame{std::cos(angle), std::sin(angle)} * GainOf(DecibelsOf(line, note));
    const std::size_t offset = Length() + SamplesIn(start);
    tape_.resize(std::max(tape_.size(), offset + take.size()));
    for (std::size_t i = 0; i < take.size(); ++i) tape_[offset + i] += gains * take[i];
  }

  // Swing stretches the first half of every beat and squeezes the second.
  double SecondsAt(double bars) const {
    double beats = 0;
    // With a swing of 0.63, a quarter of a beat moves to 0.315, a half to 0.63 and three quarters
    // to 0.815.
    const double part = std::modf(bars * kBeatsPerBar, &beats);
    beats +=
        part < kStraight ? std::lerp(0.0, swing_, 2 * part) : std::lerp(swing_, 1.0, 2 * part - 1);
    return beats * bar_seconds_ / kBeatsPerBar;
  }

  float DecibelsOf(const Line& line, const Note& note) {
    return line.decibels + (note.soft ? kSoftDecibels : 0) - dice_.Between(0, kUnevennessDecibels);
  }

  // Most notes of a tune come round again, so each is played only once.
  const Mono& Take(const Instrument& instrument, int pitch, double seconds) {
    // The key holds the instrument's address, so instruments must outlive the Studio. Level and
    // pan are not in it, as Record applies them to the take afterwards. A new entry is empty,
    // which marks it as not yet played.
    Mono& take = takes_[{&instrument, pitch, SamplesIn(seconds)}];
    if (take.empty()) take = Play(instrument, pitch, seconds);
    return take;
  }

  double bar_seconds_;
  double swing_;
  int bars_ = 0;
  Stereo tape_;
  Dice dice_{1};
  std::map<std::tuple<const Instrument*, int, std::size_t>, Mono> takes_;
};

float LevelOf(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

// Needs at least one frame that is not silent, as the gain divides by the loudest.
void SetPeak(float decibels, Stereo& recording) {
  const float gain = GainOf(decibels) / LevelOf(std::ranges::max(recording, {}, LevelOf));
  for (auto& frame : recording) frame = frame * gain;
}

void WrapRound(std::size_t length, Stereo& recording) {
  // The remainder copes with a tail longer than the loop: with a length of 100, frame 250 lands on
  // 50.
  for (std::size_t i = length; i < recording.size(); ++i) recording[i % length] += recording[i];
  recording.resize(length);
}

// A tail that nobody hears would still occupy a channel of the mixer.
void CutTail(float decibels, Stereo& recording) {
  // SetPeak must have run before: the frame at the peak then lies well above this level and stops
  // the search from the back.
  const float audible = GainOf(decibels);
  while (LevelOf(recording.back()) < audible) recording.pop_back();
  const std::size_t fade = std::min(SamplesIn(kFadeOutSeconds), recording.size());
  for (std::size_t i = 0; i < fade; ++i) {
    Frame& frame = recording[recording.size() - 1 - i];
    frame = frame * (static_cast<float>(i) / fade);
  }
}

}  // namespace

Stereo Perform(const Tune& tune) {
  Studio studio(kBeatsPerBar * 60 / tune.beats_per_minute, tune.swing);
  for (const auto& section : tune.sections) studio.Record(section);
  Stereo loop = studio.MixDown(tune.reverb);
  WrapRound(studio.Length(), loop);
  SetPeak(tune.peak_decibels, loop);
  return loop;
}

Stereo Perform(const Effect& effect) {
  Studio studio(effect.seconds, kStraight);
  // One bar with no real chord, so an effect's patterns must be one bar long and use named pitches
  // or "x", not numbered voices.
  studio.Record({.chords = ".", .lines = effect.lines});
  Stereo recording = studio.MixDown(effect.reverb);
  SetPeak(effect.peak_decibels, recording);
  CutTail(effect.peak_decibels + kTailDecibels, recording);
  return recording;
}

}  // namespace assets::sound
