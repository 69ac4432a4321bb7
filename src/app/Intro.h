#pragma once

#include <memory>
#include <string_view>

#include "common/Namespace.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NodeRef.h"
#include "engine/Sprite.h"

namespace grim {

// The one menu of the title screen: the sign-in choice, or touch to play.
inline constexpr int TAG_INTRO_MENU = 90;

// The first scene: the logo, the title screen, the consent that the player's country requires and
// the choice between Google and guest. Each question is asked once in the life of a saved game.
class Intro : public Layer {
 public:
  static std::shared_ptr<Scene> createScene();

  void Init() override;

 protected:
  void OnEnter() override;

 private:
  // The splash, and the ways out.
  void ShowCompanyLogo();
  void ShowTitleScreen();
  void GoMainReal();
  static void GoMainDirect();

  // Consent.
  using Step = void (Intro::*)();
  static Step StepAfterSplash();
  void MakeGDPRPopup();
  void MakeKRPopup();
  Sprite& OpenConsent(std::string_view sound);
  void CloseConsent();
  void Agree();
  void DisAgree();
  void AnswerDataUse(bool agreed);
  void KrAgree();

  // The consent popups' links. Each opens its page and leaves the question open.
  static void GoApplovin();
  static void GoMobvistar();
  static void GoUnityAds();
  static void GoAdmobAds();
  static void GoService();
  static void GoPrivacy();

  // Signing in.
  void GoMainScene();
  Menu& AddIntroMenu();
  void OfferSignIn();
  // Answers the caption of its button.
  Label& OfferTouchToPlay();
  void LogIn();
  void MakeBtnAgain();
  void GuestLogin();
  void GuestConfirm();
  void TouchToStart();

  bool bGoMain = false;
  NodeRef<Sprite> pWhiteBg;  // Holds the logo.
  NodeRef<Sprite> pMainBg;   // Holds the titles and the menu.
};

}  // namespace grim
