#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

// Bits for each pixel of the drawing surface.
struct SurfaceAttributes {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

// What the engine needs to know of the surface that it draws on.
class Window {
 public:
  virtual ~Window() = default;
  virtual bool IsOpen() const = 0;
  virtual void Open(const std::string& title, const SurfaceAttributes& surface) = 0;
  // The part of the window that stands for the device's screen: pixels, from the top left.
  virtual Rect ScreenArea() const = 0;
};

}  // namespace engine
