#pragma once

#include "engine/sdl/SdlWindow.h"

namespace engine {

// A window in memory, which needs no display. It costs nothing until something is drawn.
class OffscreenWindow final : public SdlWindow {
 public:
  OffscreenWindow(SdlTypesetter& typesetter, Size pixels)
      : SdlWindow(typesetter), pixels_(pixels) {}

  bool IsOpen() const override { return true; }
  void Open(const std::string&, const SurfaceAttributes&) override {}
  Size PixelSize() const override { return pixels_; }

  // Throws `DisplayError`.
  SdlRenderer& GetRenderer();

 private:
  Size pixels_;
};

}  // namespace engine
