// GameHelper's pause popup, which the back key opens in its finish form.

#include "common/Constants.h"
#include "common/HostMethods.h"
#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "engine/Engine.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/PopupFrame.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// The tags of the main button, which tell its handler the popup's form.
constexpr int kRestarts = 0;
constexpr int kFinishes = 1;

constexpr float kRowY = 75;

}  // namespace

void GameHelper::PausePopup(Node* parent, bool finish) {
  // A return from the background clears `bPauseShow` and leaves the popup up.
  if (!parent || bPauseShow || CheckTagShowing(parent, TAG_PAUSE_POPUP) ||
      CheckTagShowing(MainScene(), TAG_PAUSE_POPUP)) {
    return;
  }
  pPopupParent = parent;
  const std::string title = finish ? Text("gamefinsh", "Finish") : Text("pause", "Pause");
  // The back key takes this one, wherever the last popup was opened since.
  auto& cover = AddCover(*parent, TAG_PAUSE_POPUP, Z_PAUSE_POPUP, [this, parent] {
    parent->RemoveChild(TAG_PAUSE_POPUP);
    PauseRight();
  });
  auto& menu = AddMenu(AddTitledPanel(cover, title, 30));

  const auto leave = CaptionedButton("btn_main.png", finish ? title : Text("gomain", "Main"),
                                     [this](Button& sender) { PauseLeft(sender); });
  leave->SetTag(finish ? kFinishes : kRestarts);
  const auto review =
      CaptionedButton("btn_review.png", Text("review_t", "Review"), [this] { GoReview(); });
  const auto more = CaptionedButton("btn_moreGame.png", Text("moregame", "More Game"), GoCrossGame);
  CentredRow(menu, 9, {{leave, kRowY}, {review, kRowY}, {more, kRowY}});
  PlaceInCorner(menu, CloseButton([this] { PauseRight(); }));

  bPauseShow = bPopupShow = bMsgPopupShow = true;
  Engine::Get().Pause();
}

void GameHelper::PauseLeft(const Node& sender) {
  const bool finish = sender.Tag() == kFinishes;
  PauseRight();
  finish ? GoFinishClose() : RestartMainScene();
}

void GameHelper::PauseRight() {
  Click();
  ForgetPopups();
  RemoveFromPopupParent(TAG_PAUSE_POPUP);
}

void GameHelper::GoReview() {
  Click();
  NuvrelCommon::OpenURL(URL_REVIEW);
  Settings().bReviewOK = true;
}

void GameHelper::GoCrossGame() {
  Click();
  NuvrelCommon::OpenURL(URL_MORE_GAMES);
}

void GameHelper::GoFinishClose() { CallHost(host::GoFinishClose); }

}  // namespace grim
