// GameHelper's notice and choice popups, and the two nudges that are built on the choice.

#include <utility>

#include "data/Records.h"
#include "engine/Engine.h"
#include "ui/GameHelper.h"
#include "ui/PopupFrame.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// Opens the frame that both popups share and answers its menu; null when the popup is refused.
Menu* OpenNotice(Node* parent, const std::string& text, float fontSize, bool pause) {
  GameHelper& helper = Helper();
  if (!parent || helper.IsPopupShowing()) return nullptr;
  helper.pPopupParent = parent;
  helper.bMsgPopupShow = helper.bPopupShow = true;
  if (pause) Engine::Get().Pause();
  return &AddNoticeFrame(*parent, Z_NOTIFY_POPUP, text, fontSize, [] { Helper().ClosePopup(); });
}

void CloseNudge() {
  GameHelper& helper = Helper();
  Engine::Get().Resume();
  if (helper.pPopupParent) helper.bMsgPopupShow = false;
  helper.RemoveFromPopupParent(TAG_NOTIFY_POPUP);
  helper.bPopupShow = false;
}

}  // namespace

void GameHelper::NotifyPopup(Node* parent, const std::string& text, bool pause,
                             std::shared_ptr<Button> button) {
  Menu* menu = OpenNotice(parent, text, 19, pause);
  if (!menu) return;
  PlaceAtFoot(*menu, button ? std::move(button) : OkButton([this] { ClosePopup(); }));
}

void GameHelper::SelectPopup(Node* parent, const std::string& text, bool pause,
                             std::shared_ptr<Button> first, std::shared_ptr<Button> second) {
  Menu* menu = OpenNotice(parent, text, 20, pause);
  if (!menu) return;
  PlaceAtFoot(*menu, std::move(first));
  PlaceInCorner(*menu, second ? std::move(second) : CloseButton([this] { ClosePopup(); }));
}

void GameHelper::ClosePopup() {
  Click();
  ClosePopupNoSound();
  if (Node* scene = MainScene()) {
    for (const int tag : {TAG_NOTIFY_POPUP, TAG_SUB_POPUP, TAG_TOAST}) scene->RemoveChild(tag);
  }
}

void GameHelper::ClosePopupNoSound() {
  Engine::Get().Resume();
  RemoveFromPopupParent(TAG_NOTIFY_POPUP);
  RemoveFromPopupParent(TAG_SUB_POPUP);
  bMsgPopupShow = bPopupShow = false;
}

void GameHelper::ReviewNudgePopup(Node* parent) {
  if (std::exchange(Settings().bReviewOK, true)) return;
  SelectPopup(parent, Text("review"), true, OkButton([this] { GoReviewFromNudge(); }));
}

void GameHelper::GoReviewFromNudge() {
  GoReview();
  CloseNudge();
}

void GameHelper::ShopNudgePopup(Node* parent) {
  SelectPopup(parent, Text("need_cash"), true,
              PictureButton("btn_ok.png", [this] { GoShopFromNudge(); }));
}

void GameHelper::GoShopFromNudge() {
  Click();
  CloseNudge();
}

}  // namespace grim
