// What the rows' open, level-up and cross-promotion buttons do.

#include "common/Constants.h"
#include "common/NuvrelCommon.h"
#include "data/Prices.h"
#include "data/Records.h"
#include "data/Rewards.h"
#include "data/Tutorial.h"
#include "scenes/main/Main.h"
#include "scenes/main/Notices.h"
#include "scenes/main/list/RowParts.h"
#include "services/AdManager.h"
#include "ui/GameHelper.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// Answers whether the coins were there.
bool BuyLevels(Main& scene, MonsterItem& item, int levels, double price) {
  // The negated <= also turns away a price that is not a number, which a plain > would let
  // through. A price equal to the purse is accepted. Nothing has changed yet when this returns
  // false.
  if (!(price <= Money().nCoin)) return false;
  scene.Grant({.coins = -price});
  Monsters().MonsterLevelUpReal(levels, item);
  return true;
}

// Both callers ask after the purchase, so the answer reflects the new level and the emptier purse.
bool CanPayTenLevels(const MonsterItem& item) {
  return Monsters().GetNeedPriceLevelUp(10, item) <= Money().nCoin;
}

// A player who is well into the game is now and then shown an advertisement, and once asked for a
// review.
void FollowUpOpening(Main& scene, int monsterId) {
  // The count rises at every opening, whatever the kind, because ++ runs before the test of
  // monsterId. If the sixth opening is kind 5, no advertisement comes, and the next chance is the
  // ninth.
  if (++scene.nOpenCnt % 3 == 0 && monsterId >= 6) {
    AdManager::getInstance().SetFullAdForGame(true);
    AdManager::getInstance().ShowFullAdForAfterGame();
  }
  if (monsterId >= 7 && Progress().bBattleCnt > 3) Helper().ReviewNudgePopup(&scene);
}

// The flag comes in by reference, so one body serves both settings. It is set before the row is
// refreshed, so that the refresh can already see it.
void FollowPromotion(Main& scene, bool& followed, int monsterId) {
  Sound("merge.wav");
  followed = true;
  scene.RefreshBlock(monsterId);
  NuvrelCommon::OpenURL(URL_CROSS_PROMO);
}

}  // namespace

void Main::MonsterStart(const Node& sender) {
  MonsterItem* item = Monsters().GetMonsterItem(sender.Tag());
  if (!item) return;
  const int price = OpenPrice(item->nMonId);
  // Refusing comes before any change, so a player short of nDevil keeps both the purse and the row
  // as they were.
  if (Money().nDevil < price) return Refuse("need_devil");

  Sound("merge.wav");
  Grant({.devils = -price});
  // Must precede the rebuilding below, which draws the row from this record.
  item->bOpen = true;
  if (TutorialStep() == TUTO_OPENED) {
    RemoveChild(TAG_TOAST);
    Settings().tuto_num = TUTO_BOOST_WAIT;
  }
  RebuildBlock(item->nMonId);
  RebuildEvolvedBlocks();
  FollowUpOpening(*this, item->nMonId);
}

void Main::MonsterLevelUp(const Node& sender) {
  MonsterItem* item = Monsters().GetMonsterItem(sender.Tag());
  if (!item) return;
  Click();
  if (!BuyLevels(*this, *item, 1, LevelUpCost(*item))) return;
  // During the tutorial's MAX UP step the button is shown even if ten levels are too dear, since
  // that step waits for a tap on it.
  RedrawBlock(item->nMonId, true, CanPayTenLevels(*item) || TutorialStep() == TUTO_MAX_UP);
}

void Main::MonsterLevelUpMax(const Node& sender) {
  // Undoes the offset on the button's tag: tag 127 means monster 7.
  MonsterItem* item = Monsters().GetMonsterItem(sender.Tag() - MAX_UP_TAG_OFFSET);
  if (!item) return;
  Sound("merge.wav");
  // Coins spent since it was drawn: it offers what is left instead.
  if (!BuyLevels(*this, *item, item->nMaxUpLevels, MaxUpPrice(*item)))
    return FollowPurseOnMaxUp(item->nMonId);
  if (TutorialStep() == TUTO_MAX_UP) {
    RemoveChild(TAG_TOAST);
    RemoveHintsFromOpenRows();
    PointAtBattle();
    Settings().tuto_num = TUTO_BATTLE;
  }
  RedrawBlock(item->nMonId, true, CanPayTenLevels(*item));
}

void Main::GoCrossNormalVek(const Node& sender) {
  FollowPromotion(*this, Settings().bCross_normal, sender.Tag());
}

void Main::GoCrossCashVek(const Node& sender) {
  FollowPromotion(*this, Settings().bCross_cash, sender.Tag());
}

}  // namespace grim
