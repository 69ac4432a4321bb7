#pragma once

#include <vector>

#include "engine/Text.h"
#include "engine/sdl/FontBook.h"

namespace engine {

struct PlacedGlyph {
  const Glyph* glyph = nullptr;
  Vec2 pen;  // On the baseline, in design points from the block's top left corner; y points down.
};

struct TextLayout {
  float em = 0;  // Less than the style's size where the text had to shrink.
  std::vector<PlacedGlyph> glyphs;
};

// The size of the block without a box. Allocates nothing for characters that were seen before.
Size NaturalSize(const TextBlock& block, FontChain& font);
// Breaks the text into lines and aligns them in a rectangle of that size.
TextLayout LayOut(const TextBlock& block, Size size, FontChain& font);

}  // namespace engine
