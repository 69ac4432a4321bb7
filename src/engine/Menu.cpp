/*
 * Turns touches into button presses. The menu finds the button under the finger and keeps it in
 * highlighted_; a release clears that and, if the button still qualifies, activates it, which runs
 * its handler. A button's visible face follows from its enabled and pressed flags, so a change of
 * either ends in ShowFace.
 */
#include "engine/Menu.h"

#include <ranges>

namespace engine {

Button::Button(Faces faces, Handler handler) : Button() {
  SetUp(std::move(faces), std::move(handler));
}

bool Button::SetUp(Faces faces, Handler handler) {
  if (!faces.normal) return false;
  faces_ = std::move(faces);
  handler_ = std::move(handler);
  SetAnchor(kCentre);
  SetSize(faces_.normal->GetSize());
  CascadeOpacity();
  CascadeTint();
  for (const auto& face : {faces_.normal, faces_.pressed, faces_.disabled}) {
    if (face) Add(face, {.anchor = kLowerLeft});
  }
  ShowFace();
  return true;
}

void Button::SetEnabled(bool enabled) {
  enabled_ = enabled;
  ShowFace();
}

void Button::SetPressed(bool pressed) {
  pressed_ = pressed;
  ShowFace();
}

void Button::Activate() {
  if (!enabled_) return;
  // The handler may remove the button and so drop its last owner; this reference keeps handler_
  // alive until the call returns.
  const auto keptWhileHandling = shared_from_this();
  handler_(*this);
}

void Button::ShowFace() {
  const Node* shown = faces_.normal.get();
  if (pressed_ && faces_.pressed) shown = faces_.pressed.get();
  if (!enabled_ && faces_.disabled) shown = faces_.disabled.get();
  for (Node* face : {faces_.normal.get(), faces_.pressed.get(), faces_.disabled.get()}) {
    if (face) face->SetVisible(face == shown);
  }
}

Menu::Menu() {
  CascadeOpacity();
  CascadeTint();
}

Claim Menu::OnTouchBegan(const Touch& touch) {
  Highlight(ButtonAt(touch.location));
  return highlighted_ ? Claim::kSwallowed : Claim::kNone;
}

void Menu::OnTouchMoved(const Touch& touch) { Highlight(ButtonAt(touch.location)); }

void Menu::OnTouchEnded(const Touch&) {
  Button* button = highlighted_;
  Highlight(nullptr);
  // The reference turns null only when the button is gone, so one that was merely removed or
  // hidden since the touch began is ruled out here.
  if (button && button->Parent() == this && enabled_ && button->IsShown()) button->Activate();
}

void Menu::OnTouchCancelled(const Touch&) { Highlight(nullptr); }

Button* Menu::ButtonAt(Vec2 screenPoint) const {
  if (!enabled_) return nullptr;
  // Children are in drawing order, so going backwards finds the frontmost button first.
  for (const auto& child : Children() | std::views::reverse) {
    auto* button = dynamic_cast<Button*>(child.get());
    if (button && button->IsVisible() && button->IsEnabled() && button->Covers(screenPoint)) {
      return button;
    }
  }
  return nullptr;
}

void Menu::Highlight(Button* button) {
  if (highlighted_) highlighted_->SetPressed(false);
  highlighted_ = button;
  if (button) button->SetPressed(true);
}

}  // namespace engine
