#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Text.h"

namespace engine {

// A piece of text, anchored at its centre to begin with. It is measured when its text changes and
// rasterised only when it is drawn.
class Label : public Node {
 public:
  // Null when the font is not among the assets or cannot be read.
  static std::shared_ptr<Label> WithFontFile(std::string text, std::string_view fontFile,
                                             const TextStyle& style);
  static std::shared_ptr<Label> WithSystemFont(std::string text, std::string family,
                                               const TextStyle& style);

  Label(std::string text, Font font, const TextStyle& style);

  const std::string& GetText() const { return block_.text; }
  void SetText(std::string text);
  const TextBlock& Block() const { return block_; }

 protected:
  void Draw(Renderer& renderer, const DrawState& state) const override;

 private:
  void Typeset();

  TextBlock block_;
};

}  // namespace engine
