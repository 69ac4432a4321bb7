#pragma once

#include "kit/Canvas.h"

// The surfaces that panels, cards and bars are made of. Each keeps its outline inside `box`.
namespace assets {

// The rim of whatever cannot be pressed.
inline constexpr Colour kPlum = Mix(kViolet, kDusk, 0.4);

// A raised plate with a bright rim.
void Plate(Canvas& canvas, Box box, Colour face, Colour rim, double corner = kCorner);
// A light plate, for dark text.
void Parchment(Canvas& canvas, Box box);
// A hollow that holds a figure or a gauge.
void Well(Canvas& canvas, Box box, Colour colour);
// A gold rivet.
void Stud(Canvas& canvas, Point at, double radius = 3);

}  // namespace assets
