/*
 * Keeps a text block, its key and the node's size in step: the constructor and `SetText` both go
 * through `Typeset`, and drawing only hands the finished block to the renderer.
 */
#include "engine/Label.h"

#include <bit>

#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

// Rotating and multiplying between values makes their order count, so a box of 200x100 and one of
// 100x200 hash differently.
template <typename... Values>
std::size_t HashOf(const Values&... values) {
  constexpr std::size_t kOddMultiplier = 0x9e3779b97f4a7c15;
  std::size_t hash = 0;
  ((hash = (std::rotl(hash, 23) ^ std::hash<Values>{}(values)) * kOddMultiplier), ...);
  return hash;
}

// Blocks that differ only in a field left out here would share a key, so a new style field belongs
// in this list.
std::size_t KeyOf(const TextBlock& block) {
  const TextStyle& style = block.style;
  return HashOf(block.text, block.font.source, block.font.name, style.size, style.box.width,
                style.box.height, style.hAlign, style.vAlign, style.outline.width, style.italic,
                std::bit_cast<std::uint32_t>(style.colour),
                std::bit_cast<std::uint32_t>(style.outline.colour));
}

}  // namespace

std::shared_ptr<Label> Label::WithFontFile(std::string text, std::string_view fontFile,
                                           const TextStyle& style) {
  std::string path = Device().assets.Find(fontFile);
  // Checked before construction, because the constructor may measure the text with this font at
  // once.
  if (path.empty() || !Device().typesetter.CanOpen(path)) return nullptr;
  return Make<Label>(std::move(text), Font{Font::Source::kFile, std::move(path)}, style);
}

std::shared_ptr<Label> Label::WithSystemFont(std::string text, std::string family,
                                             const TextStyle& style) {
  return Make<Label>(std::move(text), Font{Font::Source::kSystem, std::move(family)}, style);
}

Label::Label(std::string text, Font font, const TextStyle& style)
    : block_{std::move(text), std::move(font), style} {
  SetAnchor(kCentre);
  Typeset();
}

void Label::SetText(std::string text) {
  if (text == block_.text) return;
  block_.text = std::move(text);
  Typeset();
}

void Label::Typeset() {
  block_.key = KeyOf(block_);
  // Only a box of 0x0 means "fit the text"; 200x0 is taken as it stands.
  SetSize(block_.style.box == Size{} ? Device().typesetter.Measure(block_) : block_.style.box);
}

void Label::Draw(Renderer& renderer, const DrawState& state) const {
  if (!block_.text.empty()) renderer.DrawText(block_, GetSize(), state.toScreen, state.tint);
}

}  // namespace engine
