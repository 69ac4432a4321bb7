/*
 * Gives the views short calls for texts, labels, pictures, buttons and sounds. Most of them
 * forward to `NuvrelCommon`, so that font, language and sprite lookup stay in one place, and the
 * button helpers build on `Picture`.
 */
#include "ui/Widgets.h"

#include <algorithm>

#include "common/NuvrelCommon.h"

namespace grim {

std::string Text(std::string_view key) { return Text(key, key); }

std::string Text(std::string_view key, std::string_view fallback) {
  return NuvrelCommon::GetStringFromKey(key, fallback);
}

std::string FillPlaceholder(std::string text, std::string_view value) {
  return FillPlaceholders(std::move(text), {value});
}

std::string FillPlaceholders(std::string text, std::initializer_list<std::string_view> values) {
  std::size_t from = 0;
  for (const std::string_view value : values) {
    // `npos` is the largest value, so the minimum is the nearer placeholder, or `npos` when
    // neither is left. Surplus values are then dropped; surplus placeholders stay in the text.
    const std::size_t place = std::min(text.find("%s", from), text.find("%d", from));
    if (place == std::string::npos) break;
    text.replace(place, 2, value);
    // Skips what was just put in. "%s of %d" with "%d" and "7" becomes "%d of %d", and the search
    // goes on at 2, which gives "%d of 7".
    from = place + value.size();
  }
  return text;
}

float Scaled(float fontSize) { return NuvrelCommon::GetFontSize(fontSize); }

TextStyle Boxed(float fontSize, Size box, Outline outline) {
  return {fontSize, box, HAlign::kCentre, VAlign::kCentre, kWhite, outline};
}

std::shared_ptr<Label> TextLabel(const std::string& text, const TextStyle& style) {
  return NuvrelCommon::LabelSystemOrTTF(text, NuvrelCommon::GetFont(), style);
}

std::shared_ptr<Label> NumberLabel(const std::string& text, const TextStyle& style) {
  return NuvrelCommon::LabelSystemOrTTF(text, NuvrelCommon::GetFontForNumber(), style);
}

std::shared_ptr<Sprite> Picture(std::string_view file, float scale) {
  auto sprite = NuvrelCommon::GetSprite(file);
  sprite->SetScale(scale);
  return sprite;
}

std::string PressedLook(std::string_view file) {
  // Only the last dot counts: "a.b.png" gives "a.b_t.png". A name without a dot is kept whole, and
  // the ending is ".png" whatever it was before.
  return std::string(file.substr(0, file.rfind('.'))) + "_t.png";
}

std::shared_ptr<Button> PictureButton(std::string_view file, Button::Handler handler) {
  return PictureButton(file, PressedLook(file), std::move(handler));
}

std::shared_ptr<Button> PictureButton(std::string_view file, std::string_view pressedFile,
                                      Button::Handler handler) {
  return Make<Button>(Button::Faces{Picture(file), Picture(pressedFile)}, std::move(handler));
}

Menu& AddMenu(Node& parent, int z) {
  auto& menu = parent.Add(Make<Menu>(), {.z = z});
  // The size is copied once; a parent resized later does not take the menu along.
  menu.SetSize(parent.GetSize());
  return menu;
}

void Sound(std::string_view file) { NuvrelCommon::PlayEffect(file); }

void Click() { Sound("btn.wav"); }

}  // namespace grim
