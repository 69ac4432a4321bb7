#pragma once

#include <mutex>
#include <string>

#include "creatures/Figure.h"

namespace assets::creatures {

struct Frames {
  int count;
  int first;
};

// A figure sized so that its whole loop stays inside a frame, with its feet on the lower edge.
class Sprite {
 public:
  struct Sheet {
    std::string stem;
    Frames frames;
    Size size;
    double fill = 1;  // how much of the frame the figure may take
    bool faces_left = false;
  };

  Sprite(Figure figure, Sheet sheet) : figure_(std::move(figure)), sheet_(std::move(sheet)) {}

  const std::string& stem() const { return sheet_.stem; }
  Frames frames() const { return sheet_.frames; }
  Size size() const { return sheet_.size; }

  // `feet` is the middle of the frame's lower edge. Safe to call from several threads. Painted
  // without its face, the figure keeps its place in the frame, so the two show where the face is.
  void Draw(Canvas& canvas, Point feet, double scale, double phase, bool face = true) const;

 private:
  const Box& Extent() const;

  Figure figure_;
  Sheet sheet_;
  mutable std::once_flag measured_;
  mutable Box extent_;
};

}  // namespace assets::creatures
