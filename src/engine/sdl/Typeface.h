#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// How a character is to be rasterised. Lengths are in subpixels.
struct GlyphRequest {
  static constexpr int kSubpixels = 4;  // To the pixel, each way.

  char32_t code = 0;
  int em = 0;
  int outline = 0;  // 0 for the letter itself, else how far a stroke reaches around it.
  int shift = 0;    // How far right of a whole pixel the pen stands.
  bool italic = false;

  auto operator<=>(const GlyphRequest&) const = default;
};

// How much of each pixel a character covers, row by row from the top.
struct GlyphMask {
  int left = 0;  // From the pen to the top left pixel; y points down.
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cover;
};

// One font file. Its measures are in ems and unhinted, so they hold at every size.
class Typeface {
 public:
  // How far an italic letter leans for each unit of height.
  static constexpr float kSlant = 0.2f;

  // Null when the file is not a font.
  static std::unique_ptr<Typeface> Open(const std::string& file, int index);
  ~Typeface();

  float Ascent() const;
  float LineHeight() const;
  bool IsBold() const;

  bool Has(char32_t code) const;
  float Advance(char32_t code) const;
  // What to add to the advance of `first` when `second` follows.
  float Kerning(char32_t first, char32_t second);

  // Valid until the next call.
  const GlyphMask& Mask(const GlyphRequest& request);

 private:
  struct State;
  explicit Typeface(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace engine
