/*
 * Wraps cairo patterns as paints: a flat colour, or a gradient whose stops are added on
 * construction. Copies of a Paint share one pattern, which the last of them destroys.
 */
#include "kit/Paint.h"

namespace assets {

Paint::Paint(Colour colour)
    : pattern_(cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a),
               cairo_pattern_destroy) {}

// Takes over the caller's reference to `gradient`, which the caller must not destroy as well.
Paint::Paint(cairo_pattern_t* gradient, const std::vector<Stop>& stops)
    : pattern_(gradient, cairo_pattern_destroy) {
  for (const auto& [at, colour] : stops) {
    cairo_pattern_add_color_stop_rgba(gradient, at, colour.r, colour.g, colour.b, colour.a);
  }
}

Paint Linear(Point from, Point to, const std::vector<Paint::Stop>& stops) {
  return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Vertical(Box box, Colour top, Colour bottom) {
  return Linear(box.At(0, 0), box.At(0, 1), {{0, top}, {1, bottom}});
}

Paint Radial(Point centre, double radius, const std::vector<Paint::Stop>& stops) {
  return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops};
}

}  // namespace assets
