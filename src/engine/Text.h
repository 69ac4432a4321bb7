#pragma once

#include <cstddef>
#include <string>

#include "engine/Geometry.h"

namespace engine {

enum class HAlign { kLeft, kCentre, kRight };
enum class VAlign { kTop, kCentre, kBottom };

struct Outline {
  Colour colour = kBlack;
  int width = 0;  // In design points.
};

struct Font {
  enum class Source { kFile, kSystem };
  Source source = Source::kSystem;
  std::string name;  // The path of a TrueType file, or a family as the system knows it.
};

struct TextStyle {
  float size = 16;  // The em, in design points.
  // Empty: as large as the text, outline included. Otherwise the text wraps inside the box, and
  // shrinks if it still does not fit.
  Size box;
  HAlign hAlign = HAlign::kLeft;
  VAlign vAlign = VAlign::kTop;
  Colour colour = kWhite;
  Outline outline;
  bool italic = false;
};

// Everything that decides how a piece of text looks.
struct TextBlock {
  std::string text;  // UTF-8; '\n' breaks a line.
  Font font;
  TextStyle style;
  std::size_t key = 0;  // Equal for blocks that look the same, so that they can share a picture.
};

// Knows the fonts. Characters that a font lacks are set in one that has them.
class Typesetter {
 public:
  virtual ~Typesetter() = default;
  // Whether the file is a font that can be read.
  virtual bool CanOpen(const std::string& fontFile) = 0;
  // The size of a block that has no box, in design points. It does not depend on the screen.
  virtual Size Measure(const TextBlock& block) = 0;
};

}  // namespace engine
