#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/Namespace.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

// The pieces that the shared popups repeat. They leave the popup flags to their caller.
namespace grim {

// Whatever closes a popup: its own close button's handler, which the back key presses too.
using Closer = std::function<void()>;

// Dims the screen. The cover replaces the parent's child with that tag. It is modal: while it is
// the popup in front, nothing outside it answers, and the back key calls `onBackKey`.
Sprite& AddCover(Node& parent, int tag, int z, Closer onBackKey);
// A panel in the middle of the screen, `lift` points higher.
Sprite& AddPanel(Node& cover, std::string_view file, float lift = 0);
// The small panel of notices, choices and the pause popup, with its title. It has the cover's tag.
Sprite& AddTitledPanel(Node& cover, const std::string& title, float fontSize);

// Builds a whole notice but for its buttons, and answers the menu that is to hold them.
Menu& AddNoticeFrame(Node& parent, int z, const std::string& message, float fontSize,
                     Closer onBackKey);
// The places of a notice's buttons, in a menu that lies over its panel.
void PlaceAtFoot(Menu& menu, std::shared_ptr<Button> button);
void PlaceInCorner(Menu& menu, std::shared_ptr<Button> button);

// An invisible button as large as the screen.
std::shared_ptr<Button> ScreenButton(Button::Handler handler);
// The cross for a panel's corner.
std::shared_ptr<Button> CloseButton(Button::Handler handler);
// A picture button with `label` in its middle.
std::shared_ptr<Button> LabelledButton(std::string_view file, std::shared_ptr<Node> label,
                                       Button::Handler handler);
// The wide button that confirms.
std::shared_ptr<Button> ConfirmButton(const std::string& caption, Button::Handler handler,
                                      float fontSize = 24);
std::shared_ptr<Button> OkButton(Button::Handler handler, float fontSize = 24);
// An icon with its caption below it.
std::shared_ptr<Button> CaptionedButton(std::string_view file, const std::string& caption,
                                        Button::Handler handler, float fontSize = 22);

}  // namespace grim
