#pragma once

#include <memory>

namespace grim {

// The bridge to the host's advertisements. A popup marks the reward that it offers and starts a
// video; a poll once a second pays when the video is over.
class AdManager {
 public:
  static AdManager& getInstance();
  static inline std::unique_ptr<AdManager> pAdManagerInstance_;

  // Gives everything its value at launch. Its record, `Ads()`, is kept in data/Records.h.
  void ResetRunState();

  // Rewarded videos. `ShowVideoAd(0)` does nothing.
  static bool HasVideoAd();
  void ShowVideoAd(int n);
  void CheckVideoReward();
  // The game is back from the background.
  void ReturnFromBackground();
  void GetVideoRewardStatus();
  void FinishRewardVideo();

  // Full-screen advertisements are only counted.
  bool IsShowFullAdForGame() const { return bShowFullAdForGame; }
  void SetFullAdForGame(bool due) { bShowFullAdForGame = due; }
  void ShowFullAdForAfterGame();
  void RefreshFullAd();
  // What the remove-ads package does.
  void RemoveAds();

  // Starting the networks.
  void InitAd();
  void InitAdForPaid();
  void SetAd();
  static bool HasUnitAds();

  // The game marks where these would go, and shows none of them.
  void LogEvent(int) {}
  void ShowBannerAd(int) {}
  void HideBannerAd(int) {}
  void ShowMiddleAd() {}
  void HideMiddleAd() {}
  void RefreshAd(int) {}
  void ShowFullAd(int) {}

  bool bInitAd = false;
  bool bShowFullAdForGame = false;

  // Which reward waits for the video that is out.
  bool bVideoRewardNewMonster = false;
  bool bVideoRewardOffer = false;
  bool bVideoRewardGradeUp = false;
  bool bVideoRewardSpare = false;
  bool bVideoRewardWave = false;
  bool bVideoRewardOffline = false;
  bool bVideoRewardBonus = false;

  int nVideoReqCnt = 0;
  int nAdType = 1;  // Passed to the host with every video; the game server may change it.
  bool bVideoRewarded = false;
  bool bVideoFinished = false;

  // A video that the host never reports on is given up, as if it was skipped, after this many polls
  // in all, or after this many since the game last came back from the background: a phone's host
  // may report a video that played over the game only a moment after the game is back.
  static constexpr int kPollsForVideo = 120;
  static constexpr int kPollsAfterReturn = 5;
  int nVideoPolls = 0;
  int nPollsLeftAfterReturn = 0;  // 0 until the game comes back with a video out.
};

}  // namespace grim
