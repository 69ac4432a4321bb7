#include "engine/sdl/SdlTypesetter.h"

#include <SDL_rect.h>

#include <algorithm>

#include "engine/sdl/TextLayout.h"

namespace engine {
namespace {

constexpr int kSubpixels = GlyphRequest::kSubpixels;

int Rounded(float value) { return static_cast<int>(std::lround(value)); }

// Hands `visit` the mask of each glyph, the pixels that it covers and its colour: first all the
// outlines, so that none lies over a neighbouring letter.
void ForEachMask(const TextLayout& layout, const TextStyle& style, float density, auto visit) {
  const auto subpixels = [&](float points) { return Rounded(points * density * kSubpixels); };
  const auto pass = [&](int outline, Colour colour) {
    for (const auto& [glyph, pen] : layout.glyphs) {
      const int x = static_cast<int>(std::floor(pen.x * density));
      const int shift = subpixels(pen.x) - x * kSubpixels;
      const GlyphMask& mask = glyph->face->Mask(
          {glyph->code, std::max(subpixels(layout.em), 1), outline, shift, style.italic});
      // A baseline on a whole pixel keeps the letters' feet and heads sharp.
      const int y = Rounded(pen.y * density);
      visit(mask, SDL_Rect{x + mask.left, y + mask.top, mask.width, mask.height}, colour);
    }
  };
  if (style.outline.width > 0) {
    pass(subpixels(static_cast<float>(style.outline.width)), style.outline.colour);
  }
  pass(0, style.colour);
}

Colour Over(Colour upper, Colour lower) {
  const auto blend = [&](std::uint8_t Colour::*channel) {
    return static_cast<std::uint8_t>(upper.*channel + Scaled(lower.*channel, kOpaque - upper.a));
  };
  return {blend(&Colour::r), blend(&Colour::g), blend(&Colour::b), blend(&Colour::a)};
}

void Stamp(Bitmap& bitmap, int left, int top, const GlyphMask& mask, Colour colour) {
  const std::uint8_t* cover = mask.cover.data();
  for (int y = top; y < top + mask.height; ++y) {
    for (int x = left; x < left + mask.width; ++x, ++cover) {
      if (*cover == 0) continue;
      const Colour ink{colour.r, colour.g, colour.b, Scaled(colour.a, *cover)};
      bitmap.At(x, y) = Over(Premultiplied(ink), bitmap.At(x, y));
    }
  }
}

}  // namespace

bool SdlTypesetter::CanOpen(const std::string& fontFile) {
  return fonts_.Find({Font::Source::kFile, fontFile}) != nullptr;
}

Size SdlTypesetter::Measure(const TextBlock& block) {
  FontChain* font = fonts_.Find(block.font);
  return font ? NaturalSize(block, *font) : Size{};
}

SdlTypesetter::Raster SdlTypesetter::Rasterise(const TextBlock& block, Size size, float density) {
  FontChain* font = fonts_.Find(block.font);
  if (!font) return {};
  const TextLayout layout = LayOut(block, size, *font);

  SDL_Rect ink{};
  ForEachMask(layout, block.style, density,
              [&](const GlyphMask&, SDL_Rect area, Colour) { SDL_UnionRect(&ink, &area, &ink); });
  // A clear pixel all round lets the edges fade when the text is scaled or turned.
  const SDL_Rect frame{ink.x - 1, ink.y - 1, ink.w + 2, ink.h + 2};
  Raster raster{Bitmap(frame.w, frame.h), {frame.x, frame.y}};
  ForEachMask(layout, block.style, density, [&](const GlyphMask& mask, SDL_Rect area, Colour c) {
    Stamp(raster.bitmap, area.x - frame.x, area.y - frame.y, mask, c);
  });
  return raster;
}

}  // namespace engine
