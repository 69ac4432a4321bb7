// The buttons and events that open the main popup.

#include "common/BuildSettings.h"
#include "data/Records.h"
#include "data/Rewards.h"
#include "scenes/main/Main.h"
#include "scenes/main/Notices.h"
#include "services/AdManager.h"
#include "ui/GameHelper.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// Null when each kind up to and including nMaxOpenMonster has had its reward. Otherwise the first
// in the order of Kinds() is returned.
const MonsterItem* FirstUnrewardedMonster() {
  for (const MonsterItem* item : Monsters().Kinds()) {
    if (!item->bReward && item->nMonId <= Progress().nMaxOpenMonster) return item;
  }
  return nullptr;
}

}  // namespace

void Main::NewMonsterDoing(Node& picture, int monsterId) {
  picture.Remove();
  GameHelper::RecordScore(std::to_string(monsterId), LEADERBOARD_ID);
  AdManager::getInstance().LogEvent(monsterId);
  // If another popup is up, this call does nothing, but the kind is still without bReward and
  // OfferOwedReward can find it later.
  ShowPopupForMain(POPUP_NEW_MONSTER, Monsters().GetMonsterItem(monsterId));
}

void Main::OfferOwedReward() {
  // Leaving early loses nothing, since what is owed stays recorded. Past this point at most one
  // popup is asked for: battle result, roulette prize, evolution, then new monster.
  if (IsBusy() || bShopOpen || bDragging || nMergesInFlight > 0 || Helper().bVideoPlaying) return;

  // A video took these coins off the table, and the game closed or it paid something else.
  if (Progress().OFFLINE_Money > 0) Progress().bOFFLINE_go = true;
  // A result whose popup was open when the game ended.
  if (const std::optional<bool> won = OwedWave()) {
    // Set before the popup opens, because ShowPopupForMain reads it to count a loss.
    bBattleWin = *won;
    return ShowPopupForMain(POPUP_BATTLE_RESULT);
  }
  if (RoulettePercent(Progress().nRouletteWon) > 0) {
    nRouletteSlot = Progress().nRouletteWon;
    return ShowPopupForMain(POPUP_BONUS_RESULT);
  }
  if (!evolutionsUnshown.empty()) {
    // Copied and erased before showing. ShowEvolutionDone may push the number back if a popup is
    // up, and erasing afterwards could leave it queued twice.
    const int monsterId = evolutionsUnshown.front();
    evolutionsUnshown.erase(evolutionsUnshown.begin());
    return ShowEvolutionDone(monsterId);
  }
  if (const MonsterItem* item = FirstUnrewardedMonster()) ShowPopupForMain(POPUP_NEW_MONSTER, item);
}

void Main::ShowEvolutionDone(int monsterId) {
  // Queued at the end, so waiting evolutions are shown in the order they came.
  if (IsPopupUp()) return evolutionsUnshown.push_back(monsterId);
  ShowPopupForMain(POPUP_EVOLUTION_DONE, Monsters().GetMonsterItem(monsterId));
}

void Main::MonsterEvolution(const Node& sender) {
  Click();
  ShowPopupForMain(POPUP_EVOLUTION, Monsters().GetMonsterItem(sender.Tag()));
}

void Main::SpeedUpBoost() {
  // Refused before the tip, so the first-time tip is not used up on a tap that opens nothing.
  if (Progress().bSpeedUp) return Refuse("already_speed");
  TipOnce(Settings().bSpeedFirst, "tuto_speed");
  ShowPopupForMain(POPUP_SPEED_BOOST);
}

void Main::ShowFreeGemDevil() {
  TipOnce(Settings().bBonusFirst, "tuto_bonus");
  ShowPopupForMain(POPUP_BONUS);
}

}  // namespace grim
