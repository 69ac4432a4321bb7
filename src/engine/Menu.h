#pragma once

#include <concepts>
#include <functional>

#include "engine/Node.h"
#include "engine/NodeRef.h"

namespace engine {

// Something to press, anchored at its centre to begin with. It takes no touches itself: its menu
// does. Opacity and colour reach its faces and whatever is put on it.
class Button : public Node {
 public:
  // Any callable that takes the pressed button, or nothing.
  class Handler {
   public:
    Handler(std::invocable<Button&> auto call) : call_(std::move(call)) {}
    Handler(std::invocable auto call) : call_([call = std::move(call)](Button&) { call(); }) {}
    void operator()(Button& sender) const { call_(sender); }

   private:
    std::function<void(Button&)> call_;
  };

  // The button is as large as its normal face, which also stands in for a face that is null.
  struct Faces {
    std::shared_ptr<Node> normal;
    std::shared_ptr<Node> pressed;
    std::shared_ptr<Node> disabled;
  };

  Button(Faces faces, Handler handler);

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsPressed() const { return pressed_; }
  void SetPressed(bool pressed);
  // Calls the handler, unless the button is disabled.
  void Activate();

 protected:
  // For a kind that is given its faces once it is made; until then it shows and does nothing.
  Button() : handler_([] {}) {}
  // Answers false, and changes nothing, without a normal face.
  bool SetUp(Faces faces, Handler handler);

 private:
  void ShowFace();

  Faces faces_;
  Handler handler_;
  bool enabled_ = true;
  bool pressed_ = false;
};

// A layer that works the buttons among its children. It swallows a touch that begins on one of
// them; the highlight follows the finger, and lifting it on a button activates that button.
class Menu : public Layer {
 public:
  Menu();

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  Claim OnTouchBegan(const Touch& touch) override;
  void OnTouchMoved(const Touch& touch) override;
  void OnTouchEnded(const Touch& touch) override;
  void OnTouchCancelled(const Touch& touch) override;

 private:
  Button* ButtonAt(Vec2 screenPoint) const;
  void Highlight(Button* button);

  NodeRef<Button> highlighted_;
  bool enabled_ = true;
};

}  // namespace engine
