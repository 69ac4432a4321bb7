#pragma once

#include <limits>
#include <vector>

#include "sound/Signal.h"

namespace assets::sound {

// A voice built from sine waves and a puff of noise, so that it stays soft and never aliases.
// Times are in seconds. A "ring" is the time in which something dies away to about a third.
struct Instrument {
  static constexpr double kSustained = std::numeric_limits<double>::infinity();

  struct Partial {
    double ratio;  // to the frequency of the note
    double level;
    double ring = kSustained;
  };
  // The note starts this far from its pitch and slides home.
  struct Swoop {
    double semitones = 0;
    double ring = 1;
  };
  struct Vibrato {
    double semitones = 0;
    double hertz = 0;
  };
  // A band of noise: the mallet, the breath, or all there is to a shaker.
  struct Hiss {
    double level = 0;
    double hertz = 1000;
    double ring = kSustained;
  };

  std::vector<Partial> partials;
  double attack = 0.003;
  double release = 0.1;  // from the end of the note to silence
  Swoop swoop;
  Vibrato vibrato;
  Hiss hiss;
};

// One note of `instrument`, held for `seconds` and then released. It starts and ends in silence.
// Pitches are MIDI note numbers: 69 is A4.
Mono Play(const Instrument& instrument, int pitch, double seconds);

}  // namespace assets::sound
