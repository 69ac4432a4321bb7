// GameHelper's toasts: messages that remove themselves.

#include "engine/Engine.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/PopupFrame.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr Size kTextBox{480, 100};
constexpr Seconds kFade = 0.3s;
constexpr int kPanelOrder = 10000;

// Like a popup's, the cover owns input while it is up; the back key takes this toast alone.
Sprite& AddToastCover(Node& parent, std::string_view file, int tag, int z) {
  parent.RemoveChild(tag);
  const Vec2 middle = Engine::Get().VisibleSize().At(kCentre);
  auto& cover = parent.Add(Picture(file), {.at = middle, .z = z, .tag = tag});
  cover.MakeModal([&cover] { cover.Remove(); });
  return cover;
}

Sprite& AddToastPanel(Node& cover, float lift) {
  auto& panel = CentreIn(cover, Picture("Warning_bg.png"), {0, lift}, kPanelOrder);
  panel.SetTag(TAG_TOAST);
  return panel;
}

// The panel shows at once, fades out with its text after `fade` + `hold`, and then removes
// `toast`, the panel or the cover that holds it. Another toast that shares its tag stays.
void ShowBriefly(Node& panel, Seconds hold, Seconds fade, Node& toast) {
  panel.CascadeOpacity();
  panel.Run(Sequence(Wait(fade + hold), FadeOut(fade), Call([&toast] { toast.Remove(); })));
}

// One toast of the tag, the oldest: on the main scene, or else where the last popup was opened.
void RemoveToast(int tag) {
  for (Node* parent : {Helper().MainScene(), static_cast<Node*>(Helper().pPopupParent)}) {
    if (parent && parent->Child(tag)) return parent->RemoveChild(tag);
  }
}

}  // namespace

void GameHelper::ToastPopup(Node* parent, const std::string& text, Seconds hold, bool clearCover) {
  if (!parent) return;
  pPopupParent = parent;
  auto& cover = AddToastCover(*parent, clearCover ? "blank_bg.png" : "Black_blank_bg.png",
                              TAG_TOAST, Z_TOAST);
  // A tap closes this toast alone.
  PlaceAt(AddMenu(cover, 1), ScreenButton([&cover] { cover.Remove(); }), {});

  auto& panel = AddToastPanel(cover, 267);
  CentreIn(panel, TextLabel(text, Boxed(Scaled(18), kTextBox, {{90, 90, 0}, 1})));
  ShowBriefly(panel, hold, kFade, cover);
}

void GameHelper::TutoToastPopup(Node& parent, const std::string& text, Seconds hold, float y) {
  pPopupParent = &parent;
  auto& panel =
      parent.Add(Picture("tuto_bg.png"), {.at = {Engine::Get().VisibleSize().width / 2, y},
                                          .anchor = kBottomCentre,
                                          .z = Z_TOAST,
                                          .tag = TAG_TOAST});
  CentreIn(panel, TextLabel(text, Boxed(Scaled(18), kTextBox, {{40, 0, 0}, 1})))
      .Run(Bob(2, 1s, 1s));
  // The lesson goes on under it, so it takes no touch; the back key closes it before whatever it
  // is drawn in front of, a popup included.
  panel.TakeBackKey([&panel] { panel.Remove(); });
  ShowBriefly(panel, hold, kFade, panel);
}

void GameHelper::ToastClose() { RemoveToast(TAG_TOAST); }

void GameHelper::ToastClose2() { ToastClose(); }

void GameHelper::ToastPopup2(Node* parent, const std::string& text, Seconds hold) {
  if (!parent) return;
  pPopupParent = parent;
  auto& cover = AddToastCover(*parent, "Black_blank_bg.png", TAG_TOAST_SUB, Z_TOAST_SUB);
  auto& panel = AddToastPanel(cover, 80);
  CentreIn(panel, TextLabel(text, Boxed(Scaled(14), {360, 76})));
  ShowBriefly(panel, hold, 0.2s, cover);
}

void GameHelper::ToastPopup3(Node* parent, const std::string& text, Seconds hold) {
  ToastPopup2(parent, text, hold);
}

void GameHelper::ToastClose3() { RemoveToast(TAG_TOAST_SUB); }

}  // namespace grim
