#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/Namespace.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

// The pieces that every view is made of.
namespace grim {

// The player's language's text for `key`. Without a fallback of its own, the key stands in.
std::string Text(std::string_view key);
std::string Text(std::string_view key, std::string_view fallback);
// Puts `value` in the place of the first "%s" or "%d". A translation is never a format string.
std::string FillPlaceholder(std::string text, std::string_view value);
// Puts each value in the place of the next "%s" or "%d" in turn. No value is searched, so one that
// holds a "%s" of its own, a folder's name say, stays as it is.
std::string FillPlaceholders(std::string text, std::initializer_list<std::string_view> values);

// A design font size, adjusted to the screen and the language.
float Scaled(float fontSize);
// A style for text that is centred both ways in a box.
TextStyle Boxed(float fontSize, Size box, Outline outline = {});

std::shared_ptr<Label> TextLabel(const std::string& text, const TextStyle& style);
std::shared_ptr<Label> NumberLabel(const std::string& text, const TextStyle& style);

std::shared_ptr<Sprite> Picture(std::string_view file, float scale = 1);

// "Name.png" gives "Name_t.png".
std::string PressedLook(std::string_view file);
std::shared_ptr<Button> PictureButton(std::string_view file, Button::Handler handler);
std::shared_ptr<Button> PictureButton(std::string_view file, std::string_view pressedFile,
                                      Button::Handler handler);
// Adds a menu that lies exactly over `parent`, so that buttons are placed as on the parent itself.
Menu& AddMenu(Node& parent, int z = 0);

void Sound(std::string_view file);
// The sound of a button.
void Click();

}  // namespace grim
