/*
 * Finds a face for each character and keeps every answer. A chain tries its own face, then the
 * last lender, then asks the book for a system match. The book owns all faces, so chains share
 * them by plain pointer.
 */
#include "engine/sdl/FontBook.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include "engine/sdl/Owned.h"

namespace engine {

const Glyph& FontChain::Find(char32_t code) {
  // References into an unordered_map survive its growth, so callers may hold on to the glyph.
  const auto [entry, isNew] = glyphs_.try_emplace(code);
  if (isNew) {
    Typeface& face = FaceWith(code);
    entry->second = {&face, code, face.Advance(code)};
  }
  return entry->second;
}

Typeface& FontChain::FaceWith(char32_t code) {
  if (face_.Has(code)) return face_;
  // Asking the system is slow, and a script looks best when all of it comes from one face.
  if (lastLender_ && lastLender_->Has(code)) return *lastLender_;
  // For U+4E2D and a bold face this asks for "sans-serif:bold:charset=4e2d".
  Typeface* lender = book_.Match(fmt::format(
      "sans-serif:{}:charset={:x}", face_.IsBold() ? "bold" : "regular", std::uint32_t{code}));
  // Fontconfig answers with the nearest font, even one that lacks the character.
  if (!lender || !lender->Has(code)) return face_;
  lastLender_ = lender;
  return *lender;
}

struct FontBook::SystemFonts {
  Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
};

FontBook::FontBook() = default;
FontBook::~FontBook() = default;

FontChain* FontBook::Find(const Font& font) {
  const bool isFile = font.source == Font::Source::kFile;
  // Files and families have separate maps, so equal names cannot clash. A failure stays as a null
  // chain and is not tried again.
  const auto [entry, isNew] = (isFile ? files_ : families_).try_emplace(font.name);
  if (isNew) {
    Typeface* face = isFile ? Open(font.name, 0) : Match(font.name);
    if (face) entry->second = std::make_unique<FontChain>(*this, *face);
  }
  return entry->second.get();
}

Typeface* FontBook::Match(const std::string& pattern) {
  using Pattern = Owned<FcPattern, FcPatternDestroy>;
  if (!system_) system_ = std::make_unique<SystemFonts>();
  FcConfig* config = system_->config.get();

  Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
  if (!wanted) wanted.reset(FcPatternCreate());
  // Both substitutions have to come before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match(FcFontMatch(config, wanted.get(), &result));

  FcChar8* file = nullptr;
  int index = 0;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  // `file` belongs to `match`; the call copies it into a string first.
  return Open(reinterpret_cast<const char*>(file), index);
}

Typeface* FontBook::Open(const std::string& file, int index) {
  const auto [entry, isNew] = faces_.try_emplace({file, index});
  if (isNew) entry->second = Typeface::Open(file, index);
  return entry->second.get();
}

}  // namespace engine
