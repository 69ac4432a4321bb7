/*
 * Passes sign-in, leaderboard, achievement, recording and permission requests to the host, and
 * follows a sign-in from request to answer. StartSignIn closes the popup, sets the waiting flags
 * and calls the host; CheckGoogleLoginDoingStatus has to be called again and again until the host
 * reports the call done, and then clears them. The parent node and the wish to reopen are kept on
 * GameHelper in between.
 */
#include "common/HostMethods.h"
#include "data/Records.h"
#include "services/HostSaysYes.h"
#include "ui/GameHelper.h"

namespace grim {
namespace {

// Closes the popup that the request came from, and starts a sign-in unless the player is signed in
// already. Answers whether it started one.
bool StartSignIn(GameHelper& helper, Node* parent, bool reopen) {
  helper.pPopupParent = parent;
  helper.bReopenGooglePopup = reopen;
  // The flag goes down with the popup, or a later reopening would be turned away as a second
  // popup.
  if (parent) {
    parent->RemoveChild(TAG_GOOGLE_POPUP);
    helper.bPopupShow = false;
  }
  if (GameHelper::isSignInGooglePlus()) return false;
  helper.ShowScreenForGoogle();
  helper.bGoogleLoginDoing = true;
  GameHelper::GooglePlusLogIn();
  return true;
}

}  // namespace

void GameHelper::GoogleLogIn(Node* parent, bool bReopen) { StartSignIn(*this, parent, bReopen); }

void GameHelper::GoogleLogInOutControll(Node* parent, bool bReopen) {
  // False means that the player was signed in already, so one button serves both ways. Signing out
  // leaves the popup closed, whatever bReopen says.
  if (!StartSignIn(*this, parent, bReopen)) GooglePlusLogOut();
}

void GameHelper::CheckGoogleLoginDoingStatus() {
  // The host is asked only while a sign-in is under way.
  if (!bGoogleLoginDoing || !isLoginCallDone()) return;
  HideScreenForGoogle();
  if (bReopenGooglePopup) GoogleGamePopup(pPopupParent);
  bGoogleLoginDoing = false;
}

void GameHelper::ShowScreenForGoogle() { bGoogleScreen = true; }

void GameHelper::HideScreenForGoogle() { bGoogleScreen = false; }

bool GameHelper::isSignInGooglePlus() { return HostSaysYes(host::isSignInGooglePlus); }

bool GameHelper::isLoginCallDone() { return HostSaysYes(host::isLoginCallDone); }

void GameHelper::GooglePlusLogIn() { CallHost(host::GooglePlusLogIn); }

void GameHelper::GooglePlusLogOut() { CallHost(host::GooglePlusLogOut); }

void GameHelper::RecordScore(const std::string& score, const std::string& leaderboard) {
  CallHost(host::RecordScore, score, leaderboard);
}

void GameHelper::ShowLeaderboard() { CallHost(host::ShowLeaderboard); }

void GameHelper::ShowAchievements() { CallHost(host::ShowAchievements); }

void GameHelper::StartVideoRecordGoogle() { CallHost(host::StartVideoRecordGoogle); }

bool GameHelper::IsVideoRecordEnable() { return HostSaysYes(host::IsVideoRecordEnable); }

void GameHelper::AndroidPermission() { CallHost(host::AndroidPermission); }

void GameHelper::SetDataOk() { CallHost(host::Data_OK, Settings().bData_Ok ? "1" : "0"); }

}  // namespace grim
