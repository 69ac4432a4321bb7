#pragma once

#include <functional>

#include "kit/Canvas.h"

namespace assets {

// A small drawing made about the origin, to be stamped wherever it is wanted.
using Motif = std::function<void(Canvas&)>;

inline void Stamp(Canvas& canvas, const Motif& motif, Point at, double scale = 1,
                  double degrees = 0) {
  const auto scope = canvas.At(at, scale, degrees);
  motif(canvas);
}

// A line with the house outline round it.
inline void InkedLine(Canvas& canvas, const Path& line, const Paint& paint, double width,
                      double outline = kOutline) {
  canvas.Stroke(line, kInk, width + 2 * outline);
  canvas.Stroke(line, paint, width);
}

}  // namespace assets
