#include "services/AdManager.h"

#include <array>
#include <string>
#include <utility>

#include "common/HostMethods.h"
#include "common/NuvrelCommon.h"
#include "common/Singleton.h"
#include "data/Records.h"
#include "data/Rewards.h"
#include "scenes/main/Main.h"
#include "services/HostSaysYes.h"
#include "ui/GameHelper.h"

namespace grim {
namespace {

constexpr std::array kRewardFlags{
    &AdManager::bVideoRewardNewMonster, &AdManager::bVideoRewardOffer,
    &AdManager::bVideoRewardSpare,      &AdManager::bVideoRewardGradeUp,
    &AdManager::bVideoRewardWave,       &AdManager::bVideoRewardOffline,
    &AdManager::bVideoRewardBonus};

constexpr int kMostFullAdsCounted = 8'999'999;

// Clears the flags, and answers whether a reward was waiting.
bool TakeRewardFlags(AdManager& ads) {
  bool any = false;
  for (const auto flag : kRewardFlags) any |= std::exchange(ads.*flag, false);
  return any;
}

// Counts a poll that found the video still out, and answers whether the video has had its time.
bool IsOutOfPolls(AdManager& ads) {
  const bool timedOut = ++ads.nVideoPolls >= AdManager::kPollsForVideo;
  const bool graceOver = ads.nPollsLeftAfterReturn > 0 && --ads.nPollsLeftAfterReturn == 0;
  return timedOut || graceOver;
}

void StartNetworksOnce(AdManager& ads, const HostMethod& method) {
  if (!std::exchange(ads.bInitAd, true)) CallHost(method);
}

}  // namespace

AdManager& AdManager::getInstance() { return CreateOnFirstUse(pAdManagerInstance_); }

void AdManager::ResetRunState() { *this = {}; }

bool AdManager::HasVideoAd() { return HostSaysYes(host::HasVideoAd); }

void AdManager::ShowVideoAd(int n) {
  if (n == 0) return;
  ++nVideoReqCnt;
  bVideoFinished = false;
  nVideoPolls = nPollsLeftAfterReturn = 0;
  Helper().bVideoPlaying = true;
  CallHost(host::ShowVideoAd, std::to_string(nAdType));
}

void AdManager::GetVideoRewardStatus() {
  bVideoRewarded = CallHost(host::GetVideoRewardStatus) == "1";
}

void AdManager::FinishRewardVideo() { bVideoFinished = CallHost(host::FinishRewardVideo) == "1"; }

void AdManager::CheckVideoReward() {
  if (!Helper().bVideoPlaying) return;
  GetVideoRewardStatus();
  FinishRewardVideo();
  if (!bVideoFinished) {
    // Otherwise every video button would wait for it until the program ends. Its answer, if it ever
    // comes, finds no video out and pays nothing.
    if (!IsOutOfPolls(*this)) return;
    bVideoRewarded = false;
  }

  Main* scene = Helper().bMainScene ? Helper().pMainLayer.Get() : nullptr;
  if (TakeRewardFlags(*this) && scene) {
    // Counted first: the reward may open a popup that shows the count.
    if (bVideoRewarded) CountWatchedVideo();
    scene->SettleVideo(bVideoRewarded);
  }
  Helper().bVideoPlaying = false;
  NuvrelCommon::ResumeBackGround();
  bVideoRewarded = bVideoFinished = false;
}

void AdManager::ReturnFromBackground() {
  if (Helper().bVideoPlaying) nPollsLeftAfterReturn = kPollsAfterReturn;
}

void AdManager::ShowFullAdForAfterGame() {
  if (!bShowFullAdForGame) return;
  int& count = Ads().nAdcnt;
  count = count < kMostFullAdsCounted ? count + 1 : 1;
  ShowFullAd(1);
  bShowFullAdForGame = false;
}

void AdManager::RefreshFullAd() {
  if (bShowFullAdForGame) RefreshAd(1);
}

void AdManager::RemoveAds() {
  HideBannerAd(1);
  HideMiddleAd();
  SetFullAdForGame(false);
  Ads().Ad_Show_Ok = false;
}

void AdManager::InitAd() { StartNetworksOnce(*this, host::InitAd); }

void AdManager::InitAdForPaid() { StartNetworksOnce(*this, host::InitAdForPaid); }

void AdManager::SetAd() { InitAdForPaid(); }

bool AdManager::HasUnitAds() { return HostSaysYes(host::HasUnitAds); }

}  // namespace grim
