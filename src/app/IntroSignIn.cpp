// The title screen's menu: Google or guest on the first visit, touch to play ever after.

#include "app/Intro.h"
#include "data/Records.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/PopupFrame.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

std::shared_ptr<Label> Caption(const std::string& text, float fontSize, int outlineWidth) {
  return TextLabel(text, {.size = fontSize, .outline = {kBlack, outlineWidth}});
}

// `bFirstPickLogin` becomes true once a choice has been made, whichever it was; `GoMainScene`
// offers the choice only while it is false.
void RememberChoice(bool guest) {
  Settings().bGuestLogin = guest;
  Settings().bFirstPickLogin = true;
}

}  // namespace

// Reached from the splash when no consent is due, and from each consent answer. The title screen
// comes first because the menus hang from `pMainBg`.
void Intro::GoMainScene() {
  ShowTitleScreen();
  if (Settings().bIdFix) Helper().GoogleLogIn(this, false);
  if (!Settings().bFirstPickLogin) return OfferSignIn();
  auto& caption = OfferTouchToPlay();
  // The caption starts invisible so that the fade has somewhere to begin. Only the caption fades;
  // its button is there from the start.
  caption.SetOpacity(0);
  caption.Run(FadeIn(1s));
}

// `LogIn` removes the menu from `pMainBg` by this tag, so the parent and the tag must stay the
// same in both places.
Menu& Intro::AddIntroMenu() {
  auto& menu = AddMenu(*pMainBg);
  menu.SetTag(TAG_INTRO_MENU);
  return menu;
}

void Intro::OfferSignIn() {
  auto& menu = AddIntroMenu();
  auto& google = CentreAcross(menu, PictureButton("LogInBtn.png", [this] { LogIn(); }), 180);
  google.Add(Picture("googleplay_icon.png"),
             {.at = {20, google.Height() / 2}, .anchor = kMiddleLeft, .z = 11000});
  CentreIn(google, Caption(Text("google_login", "Google Login"), 20, 2), {25, -2});

  auto& guest = CentreAcross(menu, PictureButton("GuestLogin.png", [this] { GuestLogin(); }), 100);
  CentreIn(guest, Caption(Text("guest_login", "Guest Login"), 20, 1));
}

// Both buttons share one handler, so the plain one and the one with the caption start the game
// alike.
Label& Intro::OfferTouchToPlay() {
  const auto start = [this] { TouchToStart(); };
  auto& menu = AddIntroMenu();
  PlaceAt(menu, ScreenButton(start), {});
  auto& button = CentreAcross(menu, PictureButton("GuestLogin.png", start), 150);
  return CentreIn(button, Caption(Text("game_start", "TOUCH TO PLAY"), 22, 1));
}

// Nothing here waits for the sign-in: the main scene polls its result.
void Intro::LogIn() {
  // The choice is stored before the sign-in has a result, so a failed one still counts as chosen.
  // The old menu goes before `MakeBtnAgain` adds another under the same tag; for the second
  // between them there is no menu to touch.
  Sound("merge.wav");
  RememberChoice(false);
  pMainBg->RemoveChild(TAG_INTRO_MENU);
  Helper().GoogleLogIn(this, false);
  Run(After(1s, [this] { MakeBtnAgain(); }));
}

void Intro::MakeBtnAgain() { OfferTouchToPlay(); }

// Nothing is stored yet. The choice counts only once `GuestConfirm` runs, so until then the
// sign-in menu stays as it was.
void Intro::GuestLogin() {
  Click();
  Helper().SelectPopup(this, Text("guest_login_desc"), true, OkButton([this] { GuestConfirm(); }));
}

void Intro::GuestConfirm() {
  Click();
  // The popup itself goes with the scene.
  Helper().ForgetPopups();
  RememberChoice(true);
  GoMainReal();
}

void Intro::TouchToStart() {
  Sound("merge.wav");
  GoMainReal();
}

}  // namespace grim
