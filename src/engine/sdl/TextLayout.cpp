#include "engine/sdl/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string_view>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestEm = 4;
// The part of a line's height above and below its letters, in ems, which may stick out of a box.
constexpr float kLeading = 0.25f;

// Takes one character off the front of a UTF-8 text. Malformed bytes read as a replacement mark.
char32_t TakeCode(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7fU >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6U | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

// Walks along one line. Distances are in ems.
class Pen {
 public:
  explicit Pen(FontChain& font) : font_(font) {}

  // Control characters are set as spaces.
  const Glyph& Write(char32_t code) {
    const Glyph& glyph = font_.Find(std::max(code, U' '));
    if (last_ && last_->face == glyph.face) x_ += glyph.face->Kerning(last_->code, glyph.code);
    x_ += glyph.advance;
    last_ = &glyph;
    return glyph;
  }
  float X() const { return x_; }

 private:
  FontChain& font_;
  const Glyph* last_ = nullptr;
  float x_ = 0;
};

struct Line {
  std::string_view text;
  float width = 0;  // In ems.
  bool splitsWord = false;
};

// The beginning of a paragraph: all of it, or up to the last break that fits into `room`. A line
// breaks at a space, and after a slash, so that a long path is set on lines of its own rather than
// shrunk.
Line FirstLine(std::string_view paragraph, float room, FontChain& font) {
  Pen pen(font);
  Line line;
  Line toLastBreak;
  for (std::string_view rest = paragraph; !rest.empty();) {
    const char32_t code = TakeCode(rest);
    if (code == ' ' && !line.text.ends_with(' ')) toLastBreak = line;
    pen.Write(code);
    if (pen.X() > room && code != ' ' && !line.text.empty()) {
      return toLastBreak.text.empty() ? Line{line.text, line.width, true} : toLastBreak;
    }
    line = {paragraph.substr(0, paragraph.size() - rest.size()), pen.X()};
    if (code == '/') toLastBreak = line;
  }
  return line;
}

void ForEachLine(std::string_view text, float room, FontChain& font, auto visit) {
  for (std::size_t start = 0; start <= text.size();) {
    std::string_view paragraph = text.substr(start, text.find('\n', start) - start);
    start += paragraph.size() + 1;
    do {
      const Line line = FirstLine(paragraph, room, font);
      visit(line);
      paragraph.remove_prefix(
          std::min(paragraph.find_first_not_of(' ', line.text.size()), paragraph.size()));
    } while (!paragraph.empty());
  }
}

// What outline and slant add to the letters' own size.
Size Trimmings(const TextStyle& style) {
  const auto outlines = static_cast<float>(2 * style.outline.width);
  return {outlines + (style.italic ? style.size * Typeface::kSlant / 2 : 0), outlines};
}

struct Setting {
  float em = 0;
  std::vector<Line> lines;
};

// A text that is too wide by a hair is set one step smaller, rather than lose a word to a new line.
float StartingEm(const TextBlock& block, float width, FontChain& font) {
  const float em = block.style.size;
  if (width == kUnbounded) return em;
  float widest = 0;
  ForEachLine(block.text, kUnbounded, font,
              [&](const Line& line) { widest = std::max(widest, line.width); });
  return widest * em > width && widest * em * kShrinkStep <= width ? em * kShrinkStep : em;
}

// The lines at the largest size at which they fit the box without splitting a word.
Setting FitToBox(const TextBlock& block, FontChain& font) {
  const Size box = block.style.box;
  const float width = box.width > 0 ? box.width - Trimmings(block.style).width : kUnbounded;
  const float height = box.height > 0 ? box.height : kUnbounded;
  for (Setting setting{StartingEm(block, width, font)};; setting.em *= kShrinkStep) {
    setting.lines.clear();
    ForEachLine(block.text, width / setting.em, font,
                [&](const Line& line) { setting.lines.push_back(line); });
    const float ems = static_cast<float>(setting.lines.size()) * font.Face().LineHeight();
    const bool tooHigh = (ems - kLeading) * setting.em > height;
    // A word that no modest shrinking would keep whole is split after all.
    const bool splits =
        setting.em > block.style.size / 2 && std::ranges::any_of(setting.lines, &Line::splitsWord);
    if ((!tooHigh && !splits) || setting.em <= kSmallestEm) return setting;
  }
}

// Both alignments run start, centre, end.
float Indent(auto alignment, float spare) { return spare * static_cast<float>(alignment) / 2; }

}  // namespace

Size NaturalSize(const TextBlock& block, FontChain& font) {
  if (block.text.empty()) return {};
  Size ems;
  ForEachLine(block.text, kUnbounded, font, [&](const Line& line) {
    ems = {std::max(ems.width, line.width), ems.height + font.Face().LineHeight()};
  });
  const Size trimmings = Trimmings(block.style);
  return {std::ceil(ems.width * block.style.size + trimmings.width),
          std::round(ems.height * block.style.size + trimmings.height)};
}

TextLayout LayOut(const TextBlock& block, Size size, FontChain& font) {
  const TextStyle& style = block.style;
  const auto [em, lines] = FitToBox(block, font);
  const Size trimmings = Trimmings(style);
  const auto inset = static_cast<float>(style.outline.width);
  const float lineHeight = font.Face().LineHeight() * em;
  const float height = static_cast<float>(lines.size()) * lineHeight + trimmings.height;

  TextLayout layout{em};
  float baseline = inset + Indent(style.vAlign, size.height - height) + font.Face().Ascent() * em;
  for (const Line& line : lines) {
    const float left = inset + Indent(style.hAlign, size.width - trimmings.width - line.width * em);
    Pen pen(font);
    for (std::string_view rest = line.text; !rest.empty();) {
      const Glyph& glyph = pen.Write(TakeCode(rest));
      layout.glyphs.push_back({&glyph, {left + (pen.X() - glyph.advance) * em, baseline}});
    }
    baseline += lineHeight;
  }
  return layout;
}

}  // namespace engine
