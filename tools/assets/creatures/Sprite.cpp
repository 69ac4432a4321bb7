#include "creatures/Sprite.h"

#include <algorithm>
#include <cstdint>

namespace assets::creatures {
namespace {

// What the silhouette's outline has over the lines inside it.
constexpr double kRim = 0.3 * kOutline;
constexpr double kMargin = kRim + 0.7;

// The box round everything that is more than faintly painted, at one pixel to the point.
Box PaintedBox(Canvas& canvas) {
  constexpr uint32_t kFaint = 12;
  cairo_surface_t* image = cairo_get_target(canvas.cairo());
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image));
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[y * width + x] >> 24 <= kFaint) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return {1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

// Everything that the figure covers in the course of its loop.
Box Measure(const Figure& figure) {
  constexpr int kPoses = 8;
  constexpr Point kFeet = {90, 130};
  Canvas canvas({180, 160}, 1);
  canvas.Move(kFeet);
  for (int pose = 0; pose < kPoses; ++pose) {
    Pen pen(canvas, 1.0 * pose / kPoses);
    Draw(pen, figure);
  }
  return PaintedBox(canvas).Moved(-kFeet);
}

// Paints `draw` over copies of its own silhouette in ink, shifted every way.
void WithRim(Canvas& canvas, const std::function<void()>& draw) {
  cairo_t* cairo = canvas.cairo();
  cairo_push_group(cairo);
  draw();
  const Paint picture(cairo_pop_group(cairo), {});
  const Paint ink(kInk);
  for (int degrees = 0; degrees < 360; degrees += 60) {
    const auto shifted = canvas.At(Polar(kRim, degrees));
    cairo_set_source(cairo, ink.pattern());
    cairo_mask(cairo, picture.pattern());
  }
  cairo_set_source(cairo, picture.pattern());
  cairo_paint(cairo);
}

}  // namespace

void Sprite::Draw(Canvas& canvas, Point feet, double scale, double phase, bool face) const {
  const Box& extent = Extent();
  const Box room = BoxAround({}, size().width, size().height).Inset(kMargin);
  const double fit = sheet_.fill * std::min(room.width / extent.width, room.height / extent.height);

  const auto scope = canvas.At(feet, scale);
  WithRim(canvas, [&] {
    canvas.Move({0, -kMargin});
    canvas.Scale(sheet_.faces_left ? -fit : fit, fit);
    canvas.Move(-extent.At(0.5, 1));
    Pen pen(canvas, phase, std::min(1.0, 1 / fit));
    if (face) return creatures::Draw(pen, figure_);
    Figure faceless = figure_;
    faceless.face = {Eyes::kUnseen, Mouth::kHidden};
    creatures::Draw(pen, faceless);
  });
}

const Box& Sprite::Extent() const {
  std::call_once(measured_, [this] { extent_ = Measure(figure_); });
  return extent_;
}

}  // namespace assets::creatures
