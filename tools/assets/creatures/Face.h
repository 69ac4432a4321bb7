#pragma once

#include "creatures/Pen.h"

namespace assets::creatures {

enum class Eyes {
  kUnseen,
  kBeady,
  kWide,
  kLashes,
  kFierce,
  kSleepy,
  kHappy,
  kWink,
  kOdd,
  kOne,
  kMany,
  kGlowing,
  kSockets,
  kCarved,
};

enum class Mouth {
  kHidden,
  kSmile,
  kSmirk,
  kLaugh,
  kFangs,
  kPurr,
  kOh,
  kToothy,
  kTusks,
  kTongue,
  kBuck,
  kSewn,
  kGroan,
  kJagged,
};

struct Face {
  Eyes eyes;
  Mouth mouth;
  Colour iris = kDusk;  // or the light, for eyes that glow
};

// About the middle of a head, turned a little to the right.
void DrawFace(Pen& pen, const Face& face);

}  // namespace assets::creatures
