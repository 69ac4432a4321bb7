#pragma once

#include "sound/Signal.h"

namespace assets::sound {

// A small stone crypt.
struct Reverb {
  double seconds;  // until an echo has died away
  float wetness;   // the echoes' gain; 0 is dry
};

// Adds the room's echoes to `recording`, which grows by their tail.
void AddReverb(const Reverb& reverb, Stereo& recording);

}  // namespace assets::sound
