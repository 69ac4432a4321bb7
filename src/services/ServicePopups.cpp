/*
 * Builds the achievement and cloud-save popups, which share one layout and differ only in the
 * ServicePopup handed to Open. Open hangs a cover under the parent and remembers that parent on
 * GameHelper, where the close and log-in handlers find it again. Each button press runs a
 * GameHelper method, which plays the click and passes the request on.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "common/NuvrelCommon.h"
#include "engine/Engine.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/PopupFrame.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr Colour kTitleColour{255, 156, 25};
constexpr float kCaptionSize = 16;

struct ServiceButton {
  std::string_view picture;
  std::string caption;
  // Called on Helper() at the press, not on the object that opened the popup.
  void (GameHelper::*handler)();
};

struct ServicePopup {
  std::string title;
  float titleSize;
  ServiceButton first;
  ServiceButton second;
  // Horizontal space between the two buttons.
  float gap;
};

// Either source of the language is enough for a match; CloudPopup then sets its title at 16
// instead of 20.
bool LanguageHasLongWords() {
  const std::string tag = NuvrelCommon::GetLanguage();
  return std::ranges::any_of(std::array{"pt", "ru", "de"}, [&](const char* language) {
    return tag == language || Device().language == language;
  });
}

std::shared_ptr<Button> MakeButton(const ServiceButton& button) {
  // The handler is copied into the lambda because the ServicePopup is a temporary that is gone by
  // the time of a press.
  return CaptionedButton(
      button.picture, button.caption, [handler = button.handler] { (Helper().*handler)(); },
      kCaptionSize);
}

std::shared_ptr<Button> LogInOutButton() {
  // The caption is fixed when the popup is built, so a change of sign-in state shows only after a
  // rebuild.
  const std::string caption =
      GameHelper::isSignInGooglePlus() ? Text("logout", "Log Out") : Text("login", "Log In");
  return LabelledButton("btn_login.png", TextLabel(caption, {Scaled(kCaptionSize)}),
                        [] { Helper().GoGoogleLogInOut(); });
}

void AddServiceButtons(Menu& menu, const ServicePopup& popup) {
  auto first = MakeButton(popup.first);
  auto second = MakeButton(popup.second);
  // Centres the pair as one block, cut to a whole unit: in a menu 400 wide, buttons of 120 and 100
  // with a gap of 37 leave 143, so left is 71 and secondLeft 228. Both are worked out before the
  // buttons are moved from.
  const float left = std::trunc((menu.Width() - first->Width() - popup.gap - second->Width()) / 2);
  const float secondLeft = left + first->Width() + popup.gap;
  PlaceAt(menu, std::move(first), {left, 55});
  PlaceAt(menu, std::move(second), {secondLeft, 55});
}

void Open(GameHelper& helper, Node* parent, const ServicePopup& popup) {
  // A null parent is allowed and opens nothing; the check that ends a sign-in may pass one.
  if (!parent || helper.IsPopupShowing()) return;
  helper.pPopupParent = parent;
  // Both popups use the same tag, so removing that one child of the parent takes down whichever is
  // up.
  auto& cover =
      AddCover(*parent, TAG_GOOGLE_POPUP, Z_GOOGLE_POPUP, [] { Helper().GoogleGameClose(); });
  auto& panel =
      cover.Add(Picture("popup_setting.png"), {.at = {Engine::Get().VisibleSize().width / 2, 265},
                                               .anchor = kBottomCentre,
                                               .z = Z_GOOGLE_POPUP});
  CentreAcross(panel,
               TextLabel(popup.title, {.size = Scaled(popup.titleSize), .colour = kTitleColour}),
               271);
  auto& menu = AddMenu(panel);
  AddServiceButtons(menu, popup);
  PlaceInCorner(menu, CloseButton([] { Helper().GoogleGameClose(); }));
  CentreAcross(menu, LogInOutButton(), 172);
  helper.bPopupShow = true;
}

}  // namespace

void GameHelper::GoogleGamePopup(Node* parent) {
  Open(*this, parent,
       {.title = Text("rank_achieve", "Google Play Game"),
        .titleSize = 20,
        .first = {"btn_googlePlay_quest.png", Text("achievement", "Achievement"),
                  &GameHelper::GoAchieve},
        .second = {"btn_googlePlay_ranking.png", Text("leaderboard", "Leaderboard"),
                   &GameHelper::GoRank},
        .gap = 37});
}

void GameHelper::CloudPopup(Node* parent) {
  Open(*this, parent,
       {.title = Text("cloud", "Cloud Save"),
        .titleSize = LanguageHasLongWords() ? 16.0f : 20.0f,
        .first = {"btn_cloud_upload.png", Text("save_cloud"), &GameHelper::GoSaveCloud},
        .second = {"btn_cloud_download.png", Text("load_cloud"), &GameHelper::GoLoadCloud},
        .gap = 25});
}

void GameHelper::GoogleGameClose() {
  Click();
  if (pPopupParent) pPopupParent->RemoveChild(TAG_GOOGLE_POPUP);
  bPopupShow = false;
}

void GameHelper::GoGoogleLogInOut() {
  Click();
  // True brings the achievement popup back once a sign-in ends.
  GoogleLogInOutControll(pPopupParent, true);
}

void GameHelper::GoAchieve() {
  Click();
  ShowAchievements();
  bPopupShow = false;
}

void GameHelper::GoRank() {
  Click();
  ShowLeaderboard();
  bPopupShow = false;
}

void GameHelper::GoSaveCloud() {
  Click();
  SaveDataForCloud();
  bPopupShow = false;
}

void GameHelper::GoLoadCloud() {
  Click();
  // Only starts the download; CheckLoadDataForCloud later collects the answer.
  LoadDataForCloud();
  bPopupShow = false;
}

}  // namespace grim
