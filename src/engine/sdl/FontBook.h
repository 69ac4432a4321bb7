#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Text.h"
#include "engine/sdl/Typeface.h"

namespace engine {

class FontBook;

// A character, with the face that has it.
struct Glyph {
  Typeface* face = nullptr;
  char32_t code = 0;
  float advance = 0;  // In ems.
};

// A face that borrows the characters that it lacks from the system's fonts.
class FontChain {
 public:
  FontChain(FontBook& book, Typeface& face) : book_(book), face_(face) {}

  const Typeface& Face() const { return face_; }
  const Glyph& Find(char32_t code);

 private:
  Typeface& FaceWith(char32_t code);

  FontBook& book_;
  Typeface& face_;
  Typeface* lastLender_ = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

// Opens each font once. The system's fonts are not looked at until one is needed.
class FontBook {
 public:
  FontBook();
  ~FontBook();

  // Null for a file that is no font, and on a system without any fonts.
  FontChain* Find(const Font& font);
  // The system's best match for a fontconfig pattern, or null.
  Typeface* Match(const std::string& pattern);

 private:
  struct SystemFonts;

  Typeface* Open(const std::string& file, int index);

  std::unique_ptr<SystemFonts> system_;
  std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> faces_;
  std::unordered_map<std::string, std::unique_ptr<FontChain>> files_;
  std::unordered_map<std::string, std::unique_ptr<FontChain>> families_;
};

}  // namespace engine
