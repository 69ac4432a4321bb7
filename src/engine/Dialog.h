#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {

// A titled card with one button, or two for a question, over a dimmed screen, that takes all input
// while it shows. It needs no picture file. The message box is one; a host can build its own
// screens from it.
class Dialog : public Layer {
 public:
  struct Content {
    std::string title;
    std::string text;            // Shown when there is no body.
    std::shared_ptr<Node> body;  // At most `kBodyWidth` wide; the card grows to its height.
    std::string button = "OK";
    std::function<void()> onDismissed;  // After the button or the back key has removed the dialog.
    // When set, the dialog asks: this button stands to the right of `button`, which becomes the
    // plain way to say no, and calls `onConfirmed` instead once it has removed the dialog.
    std::string confirm;
    std::function<void()> onConfirmed;
  };
  static constexpr float kBodyWidth = 380;
  static constexpr const char* kFontFamily = "sans-serif:bold";
  static constexpr Colour kCardColour{44, 30, 78};
  static constexpr Colour kAccentColour{255, 196, 72};

  explicit Dialog(Content content);

  const std::string& Title() const { return content_.title; }
  const std::string& Message() const { return content_.text; }
  void Dismiss();
  void Confirm();

  // Makes it modal: the back key dismisses it.
  void Init() override;

 private:
  // Removes the dialog, then gives the answer.
  void CloseWith(std::function<void()>& answer);

  Content content_;
};

}  // namespace engine
