#pragma once

#include <filesystem>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// Pixels in memory, row by row from the top. Colours are premultiplied by their opacity, so that
// filtering never drags the colour of clear pixels into an edge.
class Bitmap {
 public:
  Bitmap() = default;
  // Fully transparent.
  Bitmap(int width, int height);
  // Empty when the file does not decode.
  static Bitmap Load(const std::filesystem::path& file);
  // Answers whether the file was written.
  bool SavePng(const std::filesystem::path& file) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BytesPerRow() const { return width_ * static_cast<int>(sizeof(Colour)); }
  // Whether no pixel shows.
  bool IsBlank() const;
  Colour& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
  const Colour& At(int x, int y) const { return pixels_[IndexOf(x, y)]; }

  // Half as wide and high, rounded up; each pixel is the mean of four.
  Bitmap Halved() const;
  // The same picture for those who expect colours that are not premultiplied.
  Bitmap Straightened() const;

 private:
  std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Colour> pixels_;
};

// `value` times `share` / 255, rounded.
constexpr std::uint8_t Scaled(unsigned value, unsigned share) {
  return static_cast<std::uint8_t>((value * share + 127) / 255);
}

constexpr Colour Premultiplied(Colour c) {
  return {Scaled(c.r, c.a), Scaled(c.g, c.a), Scaled(c.b, c.a), c.a};
}

}  // namespace engine
