#pragma once

#include <cmath>

#include "common/Namespace.h"
#include "common/Saturate.h"
#include "engine/Clock.h"
#include "engine/Engine.h"

namespace grim {

// The device's time as the records keep it: whole seconds since the epoch, in a double.
inline double StampNow() { return static_cast<double>(Device().clock.Now()); }

// Negative when the clock has been set back.
inline int SecondsSince(double stamp) { return TruncateToInt(StampNow() - std::trunc(stamp)); }

}  // namespace grim
