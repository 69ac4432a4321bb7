#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/sdl/SdlTypesetter.h"

namespace engine {
namespace {

// In frames. Texts go sooner: a counter leaves a new one behind on every frame.
constexpr std::uint64_t kPictureLife = 1200;
constexpr std::uint64_t kTextLife = 60;
constexpr std::uint64_t kSweepInterval = 15;

// A scroll through a long list leaves hundreds of pictures behind. When more than this many have
// been out of use for a text's life, they all go; slow animations never come to so many.
constexpr int kMostIdlePictures = 200;
// How much may be freed before the system gets it back, which takes a moment.
constexpr std::size_t kMostFreedBytes = 10'000'000;

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Decoded and dropped pictures leave tens of megabytes of holes in glibc's heap, which it would
// keep resident for as long as the game runs.
void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

std::size_t BytesOf(Size pixels) {
  return static_cast<std::size_t>(pixels.width * pixels.height) * sizeof(Colour);
}

std::size_t IndexOf(int level) { return TextureCache::kCoarsestLevel - level; }

}  // namespace

TextureCache::TextureCache(SDL_Renderer& device, SdlTypesetter& typesetter)
    : device_(device),
      typesetter_(typesetter),
      premultiplied_(SDL_SetRenderDrawBlendMode(&device, PremultipliedBlend()) == 0) {
  if (!premultiplied_) SDL_SetRenderDrawBlendMode(&device, SDL_BLENDMODE_BLEND);
}

std::size_t TextureCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto* entries : {&pictures_, &texts_}) {
    for (const auto& [key, entry] : *entries) {
      for (const Upload& held : entry.uploads) bytes += BytesOf(held.pixels);
    }
  }
  return bytes;
}

const Upload& TextureCache::Picture(const Texture& texture, int level, int usualLevel) {
  Entry& entry = pictures_[texture.id];
  entry.lastDrawn = frame_;
  if (IndexOf(level) >= entry.uploads.size())
    AddLevels(entry, texture, std::min(level, usualLevel));
  return entry.uploads[IndexOf(level)];
}

const Upload& TextureCache::Text(const TextBlock& block, Size size, float density) {
  Entry& entry = texts_[block.key ^ std::hash<float>{}(density)];
  entry.lastDrawn = frame_;
  if (entry.uploads.empty()) {
    const auto [bitmap, corner] = typesetter_.Rasterise(block, size, density);
    entry.uploads.emplace_back(Send(bitmap)).corner = corner;
  }
  return entry.uploads.front();
}

void TextureCache::EndFrame() {
  if (++frame_ % kSweepInterval != 0) return;
  const auto olderThan = [this](std::uint64_t life) {
    return [this, life](const auto& pair) { return frame_ - pair.second.lastDrawn > life; };
  };
  const std::size_t held = Bytes();
  const bool crowded = std::ranges::count_if(pictures_, olderThan(kTextLife)) > kMostIdlePictures;
  std::erase_if(pictures_, olderThan(crowded ? kTextLife : kPictureLife));
  std::erase_if(texts_, olderThan(kTextLife));

  freedBytes_ += held - Bytes();
  if (freedBytes_ < kMostFreedBytes) return;
  ReturnFreeMemory();
  freedBytes_ = 0;
}

void TextureCache::Clear() {
  pictures_.clear();
  texts_.clear();
}

Upload TextureCache::Send(const Bitmap& bitmap) const {
  if (bitmap.IsBlank()) return {};
  SDL_Texture* texture = SDL_CreateTexture(
      &device_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.Width(), bitmap.Height());
  if (!texture) {
    Log("Cannot make a texture: {}", SDL_GetError());
    return {};
  }
  const auto fill = [texture](const Bitmap& pixels, SDL_BlendMode blend) {
    SDL_UpdateTexture(texture, nullptr, &pixels.At(0, 0), pixels.BytesPerRow());
    SDL_SetTextureBlendMode(texture, blend);
  };
  if (premultiplied_) {
    fill(bitmap, PremultipliedBlend());
  } else {
    fill(bitmap.Straightened(), SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {{texture, SDL_DestroyTexture}, {bitmap.Width(), bitmap.Height()}};
}

// The levels that are there already stay: this frame may have drawn from them.
void TextureCache::AddLevels(Entry& entry, const Texture& texture, int finest) {
  const std::size_t present = entry.uploads.size();
  entry.uploads.resize(IndexOf(finest) + 1);
  Bitmap bitmap = Bitmap::Load(texture.file);
  freedBytes_ += 2 * BytesOf(texture.pixels);  // The decoder's copy and this one.
  for (int level = 0; level <= kCoarsestLevel && IndexOf(level) >= present; ++level) {
    if (level > 0) bitmap = bitmap.Halved();
    if (level >= finest) entry.uploads[IndexOf(level)] = Send(bitmap);
  }
}

}  // namespace engine
