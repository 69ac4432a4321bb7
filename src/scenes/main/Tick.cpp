// The main scene's one-second clock.

#include "data/Prices.h"
#include "data/Records.h"
#include "data/Tutorial.h"
#include "scenes/main/Main.h"
#include "ui/GameHelper.h"

namespace grim {
namespace {

constexpr int kTicksPerGift = 60;

// Each branch moves the saved step on before anything else can look at it again, so its work is
// done once although this is asked every second.
void AdvanceTutorial(Main& scene) {
  const int step = TutorialStep();
  if (step == TUTO_BOOST_WAIT) {
    scene.RemoveChild(TAG_TOAST);
    Settings().tuto_num = TUTO_BOOST;
    // The 1 picks the overload that takes a monster's number: this refreshes the first monster's
    // row, not every open one.
    scene.RefreshBlock(1);
  } else if (step == TUTO_END) {
    Settings().tuto_num = TUTO_DONE;
    scene.RemoveHintsFromOpenRows();
    scene.RefreshBlock(1);
    scene.Run(After(3s, [&scene] { scene.TutoDone(); }));
  }
}

void CountDownSpeedBoost(Main& scene) {
  MonsterData& progress = Progress();
  if (!progress.bSpeedUp) return;
  // The floor keeps the time from going below zero: 1 becomes 0 and ends the boost, and a stored 0
  // stays 0.
  progress.nSpeedTime = std::max(progress.nSpeedTime, 1) - 1;
  progress.bSpeedUp = progress.nSpeedTime > 0;
  // Follows the change of bSpeedUp, which decides between the time left and the plain caption.
  scene.UpdateSpeedLabel();
  if (!progress.bSpeedUp) scene.DecoSpeedBoost();
}

// Redraws the kind's buttons where the purse no longer agrees with how they were drawn.
void FollowPurse(Main& scene, const MonsterItem& item) {
  const int offered = Monsters().GetMakeMonsterButton();
  const bool canBuy = BuyPrice(item) <= Money().nCoin;
  if (item.nMonId == offered && item.bMakeBtnEnable != canBuy) scene.MakeSocksBtn();

  if (!item.bOpen) {
    const bool openable = item.bReward && item.nMonId <= Progress().nMaxOpenMonster;
    const bool canOpen = OpenPrice(item.nMonId) <= Money().nDevil;
    if (openable && item.bOpenBtnEnable != canOpen) scene.RebuildBlock(item.nMonId);
  } else if (item.nLevel < kMaxLevel) {
    const bool canLevel = LevelUpCost(item) <= Money().nCoin;
    // Even when the level-up button is still right, a MAX UP on the row may offer a number of
    // levels that the coins no longer match.
    item.bUpBtnEnable != canLevel ? scene.RefreshBlock(item.nMonId)
                                  : scene.FollowPurseOnMaxUp(item.nMonId);
  } else if (item.bEvolution && item.nMonId <= offered && item.bRowMakeBtnEnable != canBuy) {
    scene.RefreshBlock(item.nMonId);
  }
}

bool WaitsForDevils(const MonsterItem& item) {
  return !item.bOpen && item.bReward && Money().nDevil < OpenPrice(item.nMonId);
}

}  // namespace

// Opening a popup is refused while another is up, so the welcome-back bonus, asked for first, goes
// ahead of owed rewards.
void Main::CheckBtnEnable() {
  ++nTickCnt;
  if (nTickCnt % kTicksPerGift == 0) MakeGiftPlace();
  if (nTickCnt % 2 == 0) {
    if (Progress().bOFFLINE_go) ShowPopupForMain(POPUP_OFFLINE_BONUS);
    CheckBattleTime();
  }
  OfferOwedReward();
  RestartWithoutAds();
  // Waits for the list, because a step taken earlier would find no rows to refresh and would not
  // come round again.
  if (bDungeonReady) AdvanceTutorial(*this);
  CountDownSpeedBoost(*this);

  bool needsDevils = false;
  for (const MonsterItem* item : Monsters().Kinds()) {
    FollowPurse(*this, *item);
    needsDevils = needsDevils || WaitsForDevils(*item);
  }
  needsDevils ? NudgeForWave() : CloseNudgeForWave();
}

void Main::CheckDelay() { Helper().CheckDay(); }

}  // namespace grim
