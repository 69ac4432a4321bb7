/*
 * Renders one note by adding sine waves and filtered noise into a single mono buffer. One phase
 * track, with swoop and vibrato already in it, drives the partials, so they bend together. The
 * envelope multiplies the finished sum and so comes last: partials and hiss begin at their full
 * level, and it takes the edges to silence.
 */
#include "sound/Instrument.h"

#include <algorithm>
#include <numbers>

#include "kit/Dice.h"

namespace assets::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPartialHertz = 11000;
constexpr double kInaudible = 1e-4;
constexpr double kVibratoOnsetSeconds = 0.35;

double SecondsAt(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

double HertzOf(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// An infinite ring gives exp(-0), which is 1, so a sustained sound keeps its level.
double FadePerSample(double ring) { return std::exp(-1 / (ring * kSampleRate)); }

// How far the note is from its pitch. Vibrato creeps in late, as a singer's does.
double BendAt(const Instrument& instrument, double time) {
  const auto& [depth, rate] = instrument.vibrato;
  return instrument.swoop.semitones * std::exp(-time / instrument.swoop.ring) +
         depth * std::min(time / kVibratoOnsetSeconds, 1.0) * std::sin(kTurn * rate * time);
}

// The phase of the fundamental at every sample, which all partials follow.
std::vector<double> Phases(const Instrument& instrument, int pitch, std::size_t length) {
  std::vector<double> phases(length);
  for (std::size_t i = 1; i < length; ++i) {
    // The frequency moves, so each sample adds its own share of a turn. A sine taken straight from
    // time and the current frequency would jump in phase.
    const double hertz = HertzOf(pitch + BendAt(instrument, SecondsAt(i)));
    phases[i] = phases[i - 1] + kTurn * hertz / kSampleRate;
  }
  return phases;
}

void AddPartial(const Instrument::Partial& partial, const std::vector<double>& phases, Mono& note) {
  const double fade = FadePerSample(partial.ring);
  double level = partial.level;
  for (std::size_t i = 0; i < note.size() && level > kInaudible; ++i, level *= fade) {
    note[i] += level * std::sin(partial.ratio * phases[i]);
  }
}

// White noise through a state-variable band-pass filter, then a low-pass that takes off the fizz.
void AddHiss(const Instrument::Hiss& hiss, Mono& note) {
  Dice noise(1);
  const double tuning = std::tan(kTurn / 2 * hiss.hertz / kSampleRate);
  const double smoothing = 1 - std::exp(-kTurn * 1.5 * hiss.hertz / kSampleRate);
  const double fade = FadePerSample(hiss.ring);
  double level = hiss.level, band_state = 0, low_state = 0, smooth = 0;
  for (std::size_t i = 0; i < note.size() && level > kInaudible; ++i, level *= fade) {
    const double white = noise.Between(-1, 1);
    // Solves the filter's feedback within the sample, since the output depends on the low-pass
    // state that it is about to change.
    const double band = (band_state + tuning * (white - low_state)) / (1 + tuning * (tuning + 1));
    band_state = 2 * band - band_state;
    low_state += 2 * tuning * band;
    smooth += smoothing * (band - smooth);
    note[i] += level * smooth;
  }
}

void ApplyEnvelope(const Instrument& instrument, double held, Mono& note) {
  for (std::size_t i = 0; i < note.size(); ++i) {
    // The attack must be above zero, or sample 0 would divide zero by zero.
    const double rise = std::min(SecondsAt(i) / instrument.attack, 1.0);
    const double fall = std::clamp(1 - (SecondsAt(i) - held) / instrument.release, 0.0, 1.0);
    note[i] *= rise * rise * (3 - 2 * rise) * fall * fall;
  }
}

}  // namespace

Mono Play(const Instrument& instrument, int pitch, double seconds) {
  Mono note(SamplesIn(seconds + instrument.release));
  const auto phases = Phases(instrument, pitch, note.size());
  for (const auto& partial : instrument.partials) {
    // Judged by the unbent pitch: at 880 Hz a ratio of 12 (10560 Hz) sounds and 13 (11440 Hz) is
    // left out. The limit lies an octave below half the sample rate, which leaves room for the
    // bend.
    if (partial.ratio * HertzOf(pitch) < kHighestPartialHertz) AddPartial(partial, phases, note);
  }
  AddHiss(instrument.hiss, note);
  ApplyEnvelope(instrument, seconds, note);
  return note;
}

}  // namespace assets::sound
