#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "kit/Colour.h"
#include "kit/Geometry.h"

namespace assets {

// What a shape is filled or stroked with: a colour or a gradient.
class Paint {
 public:
  struct Stop {
    double at;
    Colour colour;
  };

  Paint(Colour colour);  // NOLINT(google-explicit-constructor): a colour is the usual paint.
  Paint(cairo_pattern_t* gradient, const std::vector<Stop>& stops);

  cairo_pattern_t* pattern() const { return pattern_.get(); }

 private:
  std::shared_ptr<cairo_pattern_t> pattern_;
};

Paint Linear(Point from, Point to, const std::vector<Paint::Stop>& stops);
Paint Vertical(Box box, Colour top, Colour bottom);
Paint Radial(Point centre, double radius, const std::vector<Paint::Stop>& stops);

}  // namespace assets
