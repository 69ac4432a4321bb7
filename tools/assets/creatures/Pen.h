#pragma once

#include "kit/Canvas.h"
#include "kit/Shapes.h"

namespace assets::creatures {

// Draws the pieces of a creature at one moment of its loop.
class Pen {
 public:
  // `weight` scales the outlines, so that an enlarged creature keeps the same line as the rest.
  Pen(Canvas& canvas, double phase, double weight = 1)
      : canvas_(canvas), phase_(phase), weight_(weight) {}

  Canvas& canvas() { return canvas_; }
  Canvas::Scope At(Point origin, double scale = 1, double degrees = 0) {
    return canvas_.At(origin, scale, degrees);
  }

  // Goes between -amount and amount once a loop, `lag` of a loop behind the body.
  double Swing(double amount, double lag = 0) const { return amount * Wave(phase_ - lag); }
  // Climbs from 0 to 1 once a loop, starting at `lead`.
  double Cycle(double lead = 0) const { return std::fmod(phase_ + lead, 1); }
  // Sways what is `reach` above or below the origin sideways by `amount`, and the origin not at
  // all.
  Path Swayed(const Path& path, double amount, double reach) const;

  // Shaded and outlined pieces.
  void Solid(const Path& path, Colour colour);
  void Ball(Point centre, double radius, Colour colour);
  void Limb(const Points& spine, double start_width, double end_width, Colour colour);
  // A solid with spots, stripes or a belly, which stop at its edge.
  void Marked(const Path& path, Colour colour, const Path& marks, Colour marks_colour);

  // Details.
  void Flat(const Path& path, Colour colour);
  void Rod(const Path& line, Colour colour, double width);
  void Fill(const Path& path, Colour colour) { canvas_.Fill(path, colour); }
  void Stroke(const Path& line, Colour colour, double width) {
    canvas_.Stroke(line, colour, width);
  }
  void Ink(const Path& line, double width = 1.3) { Stroke(line, kInk, width); }
  void Stitches(Point from, Point to);

  // Light.
  void Gloss(Point centre, double size);
  void Glow(Point centre, double radius, Colour colour);
  void Flame(Point base, double height, Colour colour, double lag = 0);

 private:
  Canvas& canvas_;
  double phase_;
  double weight_;
};

struct Dot {
  double x, y, radius;
};

// Spots when they lie apart, and a cloud when they overlap.
Path Dots(std::initializer_list<Dot> dots);
Path Bone(Point from, Point to, double width);
Path Leaf(Point stalk, double length, double degrees);

}  // namespace assets::creatures
