/*
 * Measures a font in ems and turns its glyphs into masks of pixel cover. The file is opened twice,
 * so that drawing can change size and outline while the measuring copy stays at `kMeasuringEm`.
 * `Mask` has a glyph rendered `kSubpixels` times too large, then `Shrink` shifts, slants and
 * averages it down to pixels. Masks and kerning are kept once computed, since the same letters
 * come back on every layout.
 */
#include "engine/sdl/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include "engine/sdl/Owned.h"

namespace engine {
namespace {

// SDL_ttf measures in whole pixels; at this size their rounding does not show.
constexpr int kMeasuringEm = 1024;
constexpr std::size_t kMostMasks = 4000;
// Below this, a code is also a single byte of UTF-8, which lets `Kerning` build its text by a
// plain cast.
constexpr char32_t kKernedCodes = 128;
constexpr int kSubpixels = GlyphRequest::kSubpixels;

// Each open font holds a reference to the library.
void CloseFont(TTF_Font* font) {
  // The font must go first: the last `TTF_Quit` shuts down the library that it belongs to.
  TTF_CloseFont(font);
  TTF_Quit();
}
using FontHandle = Owned<TTF_Font, CloseFont>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

FontHandle OpenFont(const std::string& file, int index) {
  if (TTF_Init() != 0) return nullptr;
  FontHandle font(TTF_OpenFontIndex(file.c_str(), kMeasuringEm, index));
  if (font) {
    // Hinting would bend outlines to the pixel grid of one size, and measures taken at the large
    // size would not hold at others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  } else {
    // An empty handle never runs `CloseFont`, so the reference from `TTF_Init` is given back here.
    TTF_Quit();
  }
  return font;
}

float InEms(int pixels) { return static_cast<float>(pixels) / kMeasuringEm; }

// Bars on both sides keep what the letters overhang out of the width.
float WidthBetweenBars(TTF_Font* font, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(font, ("|" + text + "|").c_str(), &width, nullptr);
  return InEms(width);
}

// Rounds down on both sides of the pen: subpixel -1 lies in pixel -1, where integer division would
// put it in pixel 0.
int PixelOf(int subpixel) { return static_cast<int>(std::floor(double(subpixel) / kSubpixels)); }

// A shaded surface has a byte a pixel, and the byte is the cover.
const std::uint8_t* RowOf(const SDL_Surface& surface, int y) {
  return static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
}

// The smallest rectangle round all bytes that are not zero; its width is zero for a blank surface,
// such as a space. A row of 0 0 9 5 0 adds two pixels from x = 2.
SDL_Rect InkOf(const SDL_Surface& surface) {
  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    const std::string_view row(reinterpret_cast<const char*>(RowOf(surface, y)), surface.w);
    const std::size_t first = row.find_first_not_of('\0');
    if (first == std::string_view::npos) continue;
    const std::size_t length = row.find_last_not_of('\0') + 1 - first;
    const SDL_Rect inkOfRow{static_cast<int>(first), y, static_cast<int>(length), 1};
    SDL_UnionRect(&ink, &inkOfRow, &ink);
  }
  return ink;
}

// Averages subpixels into pixels. The ink's top left corner lies at `corner` from the pen.
GlyphMask Shrink(const SDL_Surface& surface, SDL_Point corner, float slant) {
  const SDL_Rect ink = InkOf(surface);
  if (ink.w == 0) return {};
  // Rows are counted from the baseline, downwards. With a slant of 0.2, a row 10 subpixels above
  // it moves 2 to the right, and one 10 below moves 2 to the left.
  const auto leftOfRow = [&](int y) {
    return corner.x - static_cast<int>(std::lround(static_cast<float>(corner.y + y) * slant));
  };
  // A slanted glyph reaches furthest left at its bottom and furthest right at its top, so those
  // rows bound the mask.
  GlyphMask mask{PixelOf(leftOfRow(ink.h)), PixelOf(corner.y)};
  mask.width = PixelOf(leftOfRow(0) + ink.w) + 1 - mask.left;
  mask.height = PixelOf(corner.y + ink.h) + 1 - mask.top;

  std::vector<int> sums(static_cast<std::size_t>(mask.width) * mask.height);
  for (int y = 0; y < ink.h; ++y) {
    const std::uint8_t* row = RowOf(surface, ink.y + y) + ink.x;
    const int firstSum = (PixelOf(corner.y + y) - mask.top) * mask.width;
    // Never negative, as `mask.left` is rounded down from the leftmost row, so the division below
    // is exact. With 4 subpixels to the pixel and ink from -3, `mask.left` is -1 and the indent 1:
    // three columns fall into the first pixel, the fourth into the next.
    const int indent = leftOfRow(y) - mask.left * kSubpixels;
    for (int x = 0; x < ink.w; ++x) sums[firstSum + (indent + x) / kSubpixels] += row[x];
  }
  mask.cover.reserve(sums.size());
  for (const int sum : sums) {
    // A full pixel sums to 255 for each of its subpixels, so the average fits a byte.
    mask.cover.push_back(static_cast<std::uint8_t>(sum / (kSubpixels * kSubpixels)));
  }
  return mask;
}

GlyphMask Rasterise(TTF_Font* font, const GlyphRequest& request) {
  int left = 0;
  int top = 0;
  TTF_SetFontSize(font, request.em);
  // The font still has the last request's outline. Metrics are taken without one, and the corner
  // then moves out by the outline: a top of 40 with an outline of 4 gives y = -44.
  TTF_SetFontOutline(font, 0);
  TTF_GlyphMetrics32(font, request.code, &left, nullptr, nullptr, &top, nullptr);
  TTF_SetFontOutline(font, request.outline);
  const Surface surface(
      TTF_RenderGlyph32_Shaded(font, request.code, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!surface) return {};
  return Shrink(*surface, {request.shift + left - request.outline, -top - request.outline},
                request.italic ? Typeface::kSlant : 0);
}

}  // namespace

struct Typeface::State {
  FontHandle measuring;
  FontHandle drawing;  // Its size and outline change with every request.
  // Empty means not measured yet, as zero is a valid result.
  std::array<std::array<std::optional<float>, kKernedCodes>, kKernedCodes> kerning;
  std::map<GlyphRequest, GlyphMask> masks;
};

std::unique_ptr<Typeface> Typeface::Open(const std::string& file, int index) {
  auto state = std::make_unique<State>();
  state->measuring = OpenFont(file, index);
  state->drawing = OpenFont(file, index);
  if (!state->measuring || !state->drawing) return nullptr;
  return std::unique_ptr<Typeface>(new Typeface(std::move(state)));
}

Typeface::Typeface(std::unique_ptr<State> state) : state_(std::move(state)) {}
Typeface::~Typeface() = default;

float Typeface::Ascent() const { return InEms(TTF_FontAscent(state_->measuring.get())); }

float Typeface::LineHeight() const { return InEms(TTF_FontHeight(state_->measuring.get())); }

// Any style name containing the word counts, "Bold Italic" as well as "SemiBold".
bool Typeface::IsBold() const {
  const char* style = TTF_FontFaceStyleName(state_->measuring.get());
  return style && std::string_view(style).find("Bold") != std::string_view::npos;
}

bool Typeface::Has(char32_t code) const {
  return TTF_GlyphIsProvided32(state_->measuring.get(), code) != 0;
}

float Typeface::Advance(char32_t code) const {
  int advance = 0;
  TTF_GlyphMetrics32(state_->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
  return InEms(advance);
}

float Typeface::Kerning(char32_t first, char32_t second) {
  if (first >= kKernedCodes || second >= kKernedCodes) return 0;
  std::optional<float>& kerning = state_->kerning[first][second];
  if (!kerning) {
    // SDL_ttf's own query misses the kerning of modern fonts; setting the pair shows it.
    TTF_Font* font = state_->measuring.get();
    const std::string pair{static_cast<char>(first), static_cast<char>(second)};
    // If the pair takes 1800 pixels between bars, the bars alone 500 and the advances are 700 and
    // 680, the kerning is -80 pixels, or about -0.078 em.
    kerning = WidthBetweenBars(font, pair) - WidthBetweenBars(font, "") - Advance(first) -
              Advance(second);
  }
  return *kerning;
}

// The reference lasts until a call for a new mask finds the cache full and empties it, so use each
// mask before asking for the next. Glyphs that fail to render are kept too, as empty masks.
const GlyphMask& Typeface::Mask(const GlyphRequest& request) {
  auto& masks = state_->masks;
  if (const auto known = masks.find(request); known != masks.end()) return known->second;
  if (masks.size() >= kMostMasks) masks.clear();
  return masks[request] = Rasterise(state_->drawing.get(), request);
}

}  // namespace engine
