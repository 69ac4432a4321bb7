#pragma once

#include <optional>
#include <span>

#include "engine/Assets.h"
#include "engine/Geometry.h"
#include "engine/Text.h"

namespace engine {

struct Vertex {
  Vec2 position;  // In design points.
  Vec2 share;     // Where in the frame, from (0, 0) at its lower left to (1, 1).
};

// Turns what nodes draw into pixels, back to front. A `tint` multiplies colour and opacity.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Clears the window and maps the `design` area onto `viewport` (window pixels, from the top
  // left).
  virtual void BeginFrame(const Rect& viewport, Size design) = 0;
  virtual void EndFrame() = 0;
  // Limits drawing to a rectangle in design points; none means the whole design area.
  virtual void SetClip(const std::optional<Rect>& clip) = 0;

  // Draws the rectangle from (0, 0) to `frame.size` where `place` maps it.
  virtual void DrawFrame(const Frame& frame, const Transform& place, Colour tint) = 0;
  // Draws the text into the rectangle from (0, 0) to `size` where `place` maps it.
  virtual void DrawText(const TextBlock& block, Size size, const Transform& place, Colour tint) = 0;
  // Draws a fan of triangles around the first vertex. Without a frame it is in plain `tint`, and
  // the vertices must go round a convex shape.
  virtual void DrawFan(const Frame* frame, std::span<const Vertex> fan, Colour tint) = 0;
};

}  // namespace engine
