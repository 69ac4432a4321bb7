#pragma once

#include <string_view>
#include <vector>

#include "sound/Instrument.h"
#include "sound/Reverb.h"

namespace assets::sound {

// What one player plays, and where in the mix. Notation.h explains the pattern.
struct Line {
  const Instrument& instrument;
  float decibels;
  std::string_view pattern;
  float pan = 0;  // -1 is left, 1 is right
  int octave = 0;
};

// Some bars of a tune. Patterns shorter than the progression repeat.
struct Section {
  std::string_view chords;
  std::vector<Line> lines;
};

// Music in four beats to the bar that loops.
struct Tune {
  std::string_view file;
  double beats_per_minute;
  double swing;  // where in a beat its second quaver falls: a half is straight
  float peak_decibels;
  Reverb reverb;
  std::vector<Section> sections;
};

// One short bar, played once.
struct Effect {
  std::string_view file;
  double seconds;  // of the bar; its last notes ring on
  float peak_decibels;
  Reverb reverb;
  std::vector<Line> lines;
};

// Exactly one turn of the loop: what still rings at its end is heard at its beginning.
Stereo Perform(const Tune& tune);

// The effect until it has died away.
Stereo Perform(const Effect& effect);

// The game's repertoire.
const std::vector<Tune>& Tunes();
const std::vector<Effect>& Effects();

}  // namespace assets::sound
