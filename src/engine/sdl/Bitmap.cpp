/*
 * Decodes pictures into premultiplied pixels and derives other pictures from them. Loading brings
 * whatever SDL_image yields to one pixel format and then multiplies colour by opacity; saving
 * undoes this on a copy, since PNG stores straight colours.
 */
#include "engine/sdl/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/sdl/Owned.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

Colour Mean(Colour a, Colour b, Colour c, Colour d) {
  const auto mean = [&](std::uint8_t Colour::*channel) {
    // Adding 2 rounds to the nearest: 0, 0, 0 and 255 give 257 / 4 = 64.
    return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
  };
  return {mean(&Colour::r), mean(&Colour::g), mean(&Colour::b), mean(&Colour::a)};
}

Colour Straight(Colour c) {
  if (c.a == 0) return c;
  const auto divided = [&](int value) {
    // The cap matters for a channel that exceeds its opacity, whose quotient would not fit a byte.
    return static_cast<std::uint8_t>(std::min(value * 255 / c.a, 255));
  };
  return {divided(c.r), divided(c.g), divided(c.b), c.a};
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(IndexOf(0, height), Colour{0, 0, 0, 0}) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  Surface surface(IMG_Load(file.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // If the conversion fails, the surface becomes null and is reported below like a failed
    // decode.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) {
    Log("Cannot decode {}: {}", file.string(), SDL_GetError());
    return {};
  }
  Bitmap bitmap(surface->w, surface->h);
  // Rows of four-byte pixels are never padded.
  const auto* pixels = static_cast<const Colour*>(surface->pixels);
  std::transform(pixels, pixels + bitmap.pixels_.size(), bitmap.pixels_.begin(),
                 [](Colour pixel) { return pixel.a == kOpaque ? pixel : Premultiplied(pixel); });
  return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  Bitmap straight = Straightened();
  // The surface borrows the pixels of `straight`, which must therefore be declared first and
  // outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      straight.pixels_.data(), width_, height_, 32, BytesPerRow(), SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool Bitmap::IsBlank() const {
  return std::ranges::all_of(pixels_, [](Colour pixel) { return pixel.a == 0; });
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height_; ++y) {
    const Colour* upper = &At(0, 2 * y);
    // With an odd height the last row stands in for the missing one: of 5 rows, the third output
    // row reads row 4 twice. Columns do the same below.
    const Colour* lower = &At(0, std::min(2 * y + 1, height_ - 1));
    Colour* out = &half.At(0, y);
    for (int left = 0; left < width_; left += 2) {
      const int right = std::min(left + 1, width_ - 1);
      *out++ = Mean(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

Bitmap Bitmap::Straightened() const {
  Bitmap straight = *this;
  for (Colour& pixel : straight.pixels_) pixel = Straight(pixel);
  return straight;
}

}  // namespace engine
