/*
 * Wraps a cairo context so that drawings work in points whatever the pixel density. Fill, Stroke
 * and the clips each trace a path into cairo and then consume it, so none is left over for the
 * next call. Scopes save cairo's state so that a move, turn or clip can be undone as a unit. Cairo
 * remembers its first error, and WritePng is where that turns into an exception.
 */
#include "kit/Canvas.h"

#include <algorithm>
#include <stdexcept>

#include "kit/Shapes.h"

namespace assets {
namespace {

cairo_t* NewImage(double width, double height) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(width), std::lround(height));
  cairo_t* cairo = cairo_create(surface);
  // The context holds its own reference, so dropping this one leaves the context as the surface's
  // sole owner.
  cairo_surface_destroy(surface);
  return cairo;
}

void Check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

}  // namespace

Canvas::Scope::Scope(cairo_t* cairo, const std::function<void()>& begin) : cairo_(cairo) {
  cairo_save(cairo_);
  begin();
}

Canvas::Canvas(Size size, double pixels_per_point)
    : size_(size),
      cairo_(NewImage(size.width * pixels_per_point, size.height * pixels_per_point),
             cairo_destroy) {
  Scale(pixels_per_point, pixels_per_point);
  cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::Fill(const Path& path, const Paint& paint) {
  Trace(path);
  cairo_set_source(cairo(), paint.pattern());
  cairo_fill(cairo());
}

void Canvas::Stroke(const Path& path, const Paint& paint, double width) {
  Trace(path);
  cairo_set_source(cairo(), paint.pattern());
  cairo_set_line_width(cairo(), width);
  cairo_stroke(cairo());
}

void Canvas::Outlined(const Path& path, const Paint& paint, double outline, Colour ink) {
  // A stroke is centred on the edge; an opaque fill covers its inner half, which leaves the asked
  // width outside.
  if (outline > 0) Stroke(path, ink, 2 * outline);
  Fill(path, paint);
}

void Canvas::Solid(const Path& path, Colour colour, const Finish& finish) {
  const Box bounds = path.Bounds();
  // A coin 35 across gets a depth of 4.9, and a shadow of 0.6 shifts the lit copy by about (-1,
  // -2.9). The cap of 6 takes over at a size of about 43.
  const double depth = std::min(0.14 * std::min(bounds.width, bounds.height), 6.0);
  Outlined(path, finish.shadow > 0 ? Darker(colour) : colour, finish.outline, finish.ink);

  // The shadow and the highlight are the two crescents that shifted copies leave uncovered.
  const auto inside = Inside(path);
  const Path lit = path.Moved(Point{-0.35, -1} * depth * finish.shadow);
  if (finish.highlight <= 0) return Fill(lit, colour);
  Fill(lit, Lighter(colour, 0.45 * finish.highlight));
  Clip(lit);
  Fill(path.Moved(Point{0.2, 0.45} * depth), colour);
}

void Canvas::Glow(Point centre, double radius, Colour colour) {
  Fill(Circle(centre, radius), Radial(centre, radius,
                                      {{0, colour},
                                       {0.35, colour.Alpha(0.55)},
                                       {0.7, colour.Alpha(0.15)},
                                       {1, colour.Alpha(0)}}));
}

void Canvas::Halo(const Path& path, Colour colour, double reach) {
  constexpr int kRings = 6;
  for (int ring = kRings; ring > 0; --ring) {
    // Widest and faintest first: ring 6 has alpha 0.06 and width 2 * reach, ring 1 has 0.26 and a
    // sixth of that width.
    Stroke(path, colour.Alpha(0.3 - 0.04 * ring), 2 * reach * ring / kRings);
  }
}

void Canvas::Translucent(double opacity, const std::function<void()>& draw) {
  // Drawing into a group first means overlapping shapes fade as one picture and do not show
  // through each other.
  cairo_push_group(cairo());
  draw();
  cairo_pop_group_to_source(cairo());
  cairo_paint_with_alpha(cairo(), opacity);
}

void Canvas::Erase(const Path& path) {
  // CLEAR ignores the colour passed below, and this scope puts the old operator back.
  const auto scope = Save();
  cairo_set_operator(cairo(), CAIRO_OPERATOR_CLEAR);
  Fill(path, kBlack);
}

Canvas::Scope Canvas::At(Point origin, double scale, double degrees) {
  return {cairo(), [&] {
            // Moving first keeps the origin in the caller's units, unaffected by scale or degrees.
            Move(origin);
            Scale(scale, scale);
            Turn(degrees);
          }};
}

Canvas::Scope Canvas::Inside(const Path& path) {
  return {cairo(), [&] { Clip(path); }};
}

Canvas::Scope Canvas::Save() {
  return {cairo(), [] {}};
}

void Canvas::Move(Point by) { cairo_translate(cairo(), by.x, by.y); }

void Canvas::Scale(double x_factor, double y_factor) { cairo_scale(cairo(), x_factor, y_factor); }

void Canvas::Turn(double degrees) { cairo_rotate(cairo(), Radians(degrees)); }

void Canvas::Clip(const Path& path) {
  Trace(path);
  cairo_clip(cairo());
}

void Canvas::ClipOut(const Path& path) {
  // One contour at a time, because overlapping holes would cancel out.
  const Path everything = Rect(BoxAround({}, 8000, 8000));
  for (const Path::Contour& contour : path.contours()) {
    Trace(everything);
    // Under the even-odd rule the contour becomes a hole in the huge square, and each clip narrows
    // the last, so the holes accumulate.
    Trace(contour);
    cairo_set_fill_rule(cairo(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cairo());
  }
  // The other fills and clips expect the winding rule.
  cairo_set_fill_rule(cairo(), CAIRO_FILL_RULE_WINDING);
}

void Canvas::WritePng(const std::filesystem::path& path) {
  Check(cairo_status(cairo()));
  Check(cairo_surface_write_to_png(cairo_get_target(cairo()), path.c_str()));
}

void Canvas::Trace(const Path& path) {
  for (const Path::Contour& contour : path.contours()) Trace(contour);
}

void Canvas::Trace(const Path::Contour& contour) {
  const auto& p = contour.points;
  // A contour must hold a start point and then three points for each curve, 1 + 3n in all: two
  // curves take 7.
  cairo_move_to(cairo(), p[0].x, p[0].y);
  for (size_t i = 1; i < p.size(); i += 3) {
    cairo_curve_to(cairo(), p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, p[i + 2].x, p[i + 2].y);
  }
  if (contour.closed) cairo_close_path(cairo());
}

}  // namespace assets
