#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "kit/Paint.h"
#include "kit/Palette.h"
#include "kit/Path.h"

namespace assets {

// How Canvas::Solid finishes a shape. Zero leaves a step out.
struct Finish {
  double outline = kOutline;  // lies outside the shape
  double shadow = 1;          // depth of the shadow on the lower side, relative to the usual
  double highlight = 1;       // strength of the light on the upper side
  Colour ink = kInk;
};

// A picture being painted, in design points from its top left corner.
class Canvas {
 public:
  // Undoes, when it ends, every transform and clip made since it began.
  class [[nodiscard]] Scope {
   public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { cairo_restore(cairo_); }

   private:
    friend Canvas;
    Scope(cairo_t* cairo, const std::function<void()>& begin);
    cairo_t* cairo_;
  };

  Canvas(Size size, double pixels_per_point);

  Box box() const { return {0, 0, size_.width, size_.height}; }
  cairo_t* cairo() { return cairo_.get(); }

  void Fill(const Path& path, const Paint& paint);
  void Stroke(const Path& path, const Paint& paint, double width = kOutline);
  // A flat fill inside an outline.
  void Outlined(const Path& path, const Paint& paint, double outline = kOutline, Colour ink = kInk);
  // The house style: an outlined fill with one soft shadow and one highlight.
  void Solid(const Path& path, Colour colour, const Finish& finish = {});
  // Light that fades to nothing at `radius`.
  void Glow(Point centre, double radius, Colour colour);
  // Light that spreads from a path's edge, `reach` points to either side.
  void Halo(const Path& path, Colour colour, double reach);
  // Paints `draw` as one translucent sheet, so that its parts do not show through one another.
  void Translucent(double opacity, const std::function<void()>& draw);
  void Erase(const Path& path);

  // `const auto scope = canvas.At(...)`: moves the origin there, then scales and turns about it.
  Scope At(Point origin, double scale = 1, double degrees = 0);
  Scope Inside(const Path& path);
  Scope Save();

  // These last until the enclosing scope ends.
  void Move(Point by);
  void Scale(double x_factor, double y_factor);
  void Turn(double degrees);
  void Clip(const Path& path);
  void ClipOut(const Path& path);

  void WritePng(const std::filesystem::path& path);

 private:
  void Trace(const Path& path);
  void Trace(const Path::Contour& contour);

  Size size_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

}  // namespace assets
