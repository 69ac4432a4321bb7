#pragma once

#include <string_view>
#include <vector>

#include "common/Namespace.h"
#include "engine/Action.h"

// The motions that keep the screens alive.
namespace grim {

// These four never end.
// Grows to `peak`, then back to `rest`.
Action Pulse(float peak, Seconds grow, Seconds shrink, float rest = 1);
// Up by `height`, then down again.
Action Bob(float height, Seconds up, Seconds down);
// Clockwise, one turn in `period`.
Action Spin(Seconds period);
// Fades in, holds, fades out.
Action Blink(Seconds in, Seconds hold, Seconds out);

// Once: an amount that was earned appears, rises while it grows to `scale`, and fades.
Action RiseAndFade(float scale);

// The pictures `stem` + number + ".png", the numbers padded to `digits`. Missing ones are left out.
std::vector<FramePtr> Frames(std::string_view stem, int first, int last, int digits = 1);
std::vector<FramePtr> Frames(std::string_view stem, const std::vector<int>& numbers,
                             int digits = 1);
Action FrameLoop(std::vector<FramePtr> frames, Seconds perFrame);

}  // namespace grim
