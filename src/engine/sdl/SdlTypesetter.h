#pragma once

#include "engine/Text.h"
#include "engine/sdl/Bitmap.h"
#include "engine/sdl/FontBook.h"

namespace engine {

// Measures and rasterises text with SDL_ttf. A system font's name is a fontconfig pattern.
class SdlTypesetter final : public Typesetter {
 public:
  // Just large enough for the letters, which may stick out of their block.
  struct Raster {
    Bitmap bitmap;
    Vec2 corner;  // In whole pixels, from the block's top left corner to the bitmap's; y is down.
  };

  bool CanOpen(const std::string& fontFile) override;
  Size Measure(const TextBlock& block) override;
  // The block in a rectangle of `size` design points, with `density` pixels to the point.
  Raster Rasterise(const TextBlock& block, Size size, float density);

 private:
  FontBook fonts_;
};

}  // namespace engine
