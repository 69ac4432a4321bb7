#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/Namespace.h"
#include "engine/Menu.h"
#include "engine/NodeRef.h"
#include "engine/Sprite.h"
#include "ui/Tags.h"

namespace grim {

class Main;
class TopLayer;

// What the scenes and the services share: which popup is open, the running main scene, and the
// popups, toasts and online operations that any of them may use. The player's settings are the
// record `Settings()`, which data/Records.h keeps, as data/ includes nothing of this.
//
// A popup's cover is modal: while it is the one in front, touches, the wheel and the back key reach
// that popup alone, whatever the flags say, and the back key closes it. Openers set `bPopupShow`
// and closers clear it; an opener refuses while `IsPopupShowing`, for which a popup counts for as
// long as its cover is on the screen, whichever closer ran last. A refused popup is dropped, never
// queued.
class GameHelper {
 public:
  static GameHelper& getInstance();
  static inline std::unique_ptr<GameHelper> pGameHelperInstance_;

  // Gives the flags their values at launch, and again after a cloud download.
  void ResetRunState();
  // On a new calendar day, counts it and pays the daily package.
  void CheckDay();

  static bool CheckTagShowing(const Node* node, int tag);
  // `bPopupShow`, or the cover of a popup among the children of the main scene or of
  // `pPopupParent`. Toasts are not popups.
  bool IsPopupShowing() const;
  void RemoveFromPopupParent(int tag);
  // Clears the three popup flags and resumes the engine. It removes nothing.
  void ForgetPopups();
  // `pMainLayer` while `bMainScene` is set; else null.
  Node* MainScene() const;

  // Toasts. They take no part in the popup flags. Each one ends, or is tapped away, by itself
  // alone; a closer removes one toast of its tag, the oldest, from the main scene or else from
  // `pPopupParent`. A toast with a cover holds off what lies below it as a popup does.
  void ToastPopup(Node* parent, const std::string& text, Seconds hold, bool clearCover);
  void TutoToastPopup(Node& parent, const std::string& text, Seconds hold, float y);
  void ToastClose();
  void ToastClose2();
  void ToastPopup2(Node* parent, const std::string& text, Seconds hold);
  void ToastPopup3(Node* parent, const std::string& text, Seconds hold);
  void ToastClose3();

  // Notices and choices. A button that the caller supplies must close the popup itself.
  void NotifyPopup(Node* parent, const std::string& text, bool pause,
                   std::shared_ptr<Button> button = nullptr);
  void SelectPopup(Node* parent, const std::string& text, bool pause, std::shared_ptr<Button> first,
                   std::shared_ptr<Button> second = nullptr);
  void ClosePopup();
  void ClosePopupNoSound();
  void ReviewNudgePopup(Node* parent);
  void GoReviewFromNudge();
  void ShopNudgePopup(Node* parent);
  void GoShopFromNudge();

  // The pause popup. In its finish form the main button leaves the game; else it restarts the
  // scene.
  void PausePopup(Node* parent, bool finish);
  void PauseLeft(const Node& sender);
  void PauseRight();
  void GoReview();
  static void GoCrossGame();
  static void GoFinishClose();
  static void RestartMainScene();

  // The settings popup.
  void SettingPopup(Node* parent);
  void SoundOnOff();
  void PushOnOff();
  void SettingClose();
  void OpenCupon();

  // Battle backgrounds. Every picture made is added to `parent` and appended to `pictures`.
  using Pictures = std::vector<NodeRef<Node>>;
  static void MakeBgMoveNot(Node& parent, const std::string& baseName, Pictures& pictures, int z,
                            float y);
  static void MakeBgMove(Node& parent, const std::string& file, Seconds cycle, Pictures& pictures,
                         int z, float y);
  static void MakeBgMoveN(Node& parent, const std::string& baseName, Seconds cycle,
                          Pictures& pictures, int z);

  // The user id: a generated one until the host reports a Google account.
  std::string GetUserId();
  void MakeUserId();
  std::string GetUserIdFromOS();

  // Play Games: signing in, polled once a second.
  void GoogleLogIn(Node* parent, bool bReopen);
  void GoogleLogInOutControll(Node* parent, bool bReopen);
  void CheckGoogleLoginDoingStatus();
  void ShowScreenForGoogle();
  void HideScreenForGoogle();
  static bool isSignInGooglePlus();
  static bool isLoginCallDone();
  static void GooglePlusLogIn();
  static void GooglePlusLogOut();

  // Play Games: scores, achievements and the rest. `QuestManager::ClearAchieve` reports the
  // achievements.
  static void RecordScore(const std::string& score, const std::string& leaderboard);
  static void ShowLeaderboard();
  static void ShowAchievements();
  static void StartVideoRecordGoogle();
  static bool IsVideoRecordEnable();
  static void AndroidPermission();
  void SetDataOk();

  // The cloud save. A download is polled once a second, and restarts the game at the intro.
  void SaveDataForCloud();
  void LoadDataForCloud();
  void CheckLoadDataForCloud();
  void LoadDataSuccess();

  // The services' popups and buttons. The four service buttons clear `bPopupShow` and close
  // nothing: the popup that holds them still holds off what lies below.
  void GoogleGamePopup(Node* parent);
  void CloudPopup(Node* parent);
  void GoogleGameClose();
  void GoGoogleLogInOut();
  void GoAchieve();
  void GoRank();
  void GoSaveCloud();
  void GoLoadCloud();

  // What the game server said last.
  bool bServerOk = true;
  bool bTimeAbuse = false;
  bool bBanOk = false;

  // Popups.
  bool bPopupShow = false;     // A modal popup is open.
  bool bMsgPopupShow = false;  // It is a notice, a choice, the pause popup or the share event.
  bool bPauseShow = false;
  NodeRef<Node> pPopupParent;  // Where the last popup or toast was opened; closers look here.
  NodeRef<Button> pSoundBtn;
  NodeRef<Button> pPushBtn;

  // The main scene.
  bool bMainScene = false;
  bool bGoMainDirect = false;  // The next intro skips straight to the main scene.
  NodeRef<Main> pMainLayer;
  NodeRef<TopLayer> pTopLayer;
  Rect rtScrollArea;  // Where on the screen a scrolling list's buttons accept taps.

  // Slow work that the host is doing.
  bool bCloudLoading = false;
  bool bGoogleLoginDoing = false;
  bool bGoogleScreen = false;
  bool bReopenGooglePopup = false;
  bool bVideoPlaying = false;
};

inline GameHelper& Helper() { return GameHelper::getInstance(); }

}  // namespace grim
