#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Assets.h"
#include "engine/Text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Bitmap;
class SdlTypesetter;

// Pixels that the graphics device holds.
struct Upload {
  std::shared_ptr<SDL_Texture> texture;  // Null when there is nothing to show.
  Size pixels;
  Vec2 corner;  // For a text: see `SdlTypesetter::Raster`.
};

// Keeps pictures and texts on the graphics device, at about the size at which they are shown,
// from when they are first drawn until they have not been for a while. When the window's scale
// changes, texts are rasterised afresh and pictures gain the finer levels that they need.
class TextureCache {
 public:
  // Bilinear filtering shimmers below half size, so smaller copies stand in: each level is half as
  // wide and high as the one before, and level 0 is the file.
  static constexpr int kCoarsestLevel = 3;

  TextureCache(SDL_Renderer& device, SdlTypesetter& typesetter);

  // Whether textures blend as premultiplied. Only SDL's last-resort software driver cannot.
  bool IsPremultiplied() const { return premultiplied_; }
  std::size_t Bytes() const;

  // `usualLevel` is the one for the picture unscaled. One that pops up from nothing is decoded
  // once, for that level, rather than again at each size that it grows through.
  const Upload& Picture(const Texture& texture, int level, int usualLevel);
  const Upload& Text(const TextBlock& block, Size size, float density);

  // Call between frames: these two end the life of what the others have answered.
  void EndFrame();
  void Clear();

 private:
  struct Entry {
    std::vector<Upload> uploads;  // A picture's levels from the coarsest on, or the one of a text.
    std::uint64_t lastDrawn = 0;
  };

  Upload Send(const Bitmap& bitmap) const;
  void AddLevels(Entry& entry, const Texture& texture, int finest);

  SDL_Renderer& device_;
  SdlTypesetter& typesetter_;
  bool premultiplied_;
  std::uint64_t frame_ = 0;
  std::size_t freedBytes_ = 0;  // Since free memory was last returned to the system.
  std::unordered_map<std::size_t, Entry> pictures_;
  std::unordered_map<std::size_t, Entry> texts_;
};

}  // namespace engine
