// What each kind of main popup pays, and what is left to do when its offer is not taken.

#include <utility>

#include "common/Saturate.h"
#include "data/QuestManager.h"
#include "data/Records.h"
#include "data/Rewards.h"
#include "data/Tutorial.h"
#include "scenes/main/Main.h"
#include "scenes/main/Notices.h"
#include "scenes/main/popup/PopupKinds.h"

namespace grim {
namespace {

// One payment: who pays, for what, and whether a video was watched to its end for it.
struct Payout {
  Main& scene;
  PopupOffer offer;
  bool watchedVideo = false;

  void Pay(const Reward& shown) const { scene.Grant(PaidReward(shown, offer.type, watchedVideo)); }
  void Confirm() const { RewardToast(watchedVideo ? 2.5s : 1.5s); }
};

void ClearAchievement(std::optional<int> achievement) {
  if (achievement) QuestManager::getInstance().ClearAchieve(*achievement);
}

void PayNewMonster(const Payout& payout) {
  Main& scene = payout.scene;
  ClearAchievement(MonsterAchievement(payout.offer.monsterId));
  MonsterItem* item = Monsters().GetMonsterItem(payout.offer.monsterId);
  if (!item || item->bReward) return;

  item->bReward = true;
  payout.Pay(NewMonsterReward(*item));
  scene.RebuildBlock(item->nMonId);
  scene.RebuildEvolvedBlocks();

  const bool endsLesson = TutorialStep() == TUTO_MERGE;
  if (endsLesson) Settings().tuto_num = TUTO_MAKE_AGAIN;
  if (endsLesson) return scene.MakeSocksBtn();
  payout.Confirm();
}

void Evolve(const Payout& payout) {
  Main& scene = payout.scene;
  MonsterItem* item = Monsters().GetMonsterItem(payout.offer.monsterId);
  if (!item) return;

  item->bEvolution = true;
  item->Value *= EvolutionFactor(item->nMonId);
  scene.RebuildBlock(item->nMonId);
  scene.RedrawOnBoard(item->nMonId);
  Node* ending = scene.pDungeonLayer ? scene.pDungeonLayer->Child(TAG_ENDING_BLOCK) : nullptr;
  if (ending && Monsters().bAllMonsterEvolution()) scene.MakeEndingBlock(*ending);
  scene.ShowEvolutionDone(item->nMonId);
}

// Puts the monster where the gift box is drawn.
void RevealGift(Main& scene, int placeId, const MonsterItem* item) {
  Node* sprite = scene.PlaceSprite(placeId);
  if (sprite && item) Monsters().MakeMonsterPlace(*sprite, *item, PlaceEntry::kPop, false);
}

void GradeUp(const Payout& payout) {
  const int placeId = payout.offer.giftPlaceId;
  const MonsterItem* item = GradeUpOf(payout.offer.monsterId);
  PlaceItem* place = Monsters().GetPlaceItem(placeId);
  if (!item || !place || !payout.scene.PlaceSprite(placeId)) return;

  place->nMonId = item->nMonId;
  place->bFull = true;
  place->bGift = false;
  RevealGift(payout.scene, placeId, item);
}

void Boost(const Payout& payout) {
  StartSpeedBoost();
  payout.scene.DecoSpeedBoost();
  payout.scene.UpdateSpeedLabel();
  payout.scene.SpeedUpReal();
}

// A video pays what its popup showed. An absence that ended while it played was counted on its own,
// and is offered on its own once it is over.
void PayOfflineCoins(const Payout& payout) {
  MonsterData& progress = Progress();
  const std::optional<double> onVideo =
      std::exchange(payout.scene.offlineCoinsOnVideo, std::nullopt);
  const double shown = onVideo.value_or(progress.OFFLINE_Money);
  payout.Pay({.coins = shown});
  const bool owed = progress.OFFLINE_Money != shown;
  progress.OFFLINE_Money = owed ? progress.OFFLINE_Money - shown : 0;
  if (!owed) progress.nSecForOffline = 0;
  progress.bOFFLINE_go = owed;
  payout.Confirm();
}

void PayRoulettePrize(const Payout& payout) {
  payout.Pay(RouletteReward(payout.scene.nRouletteSlot));
  Progress().nRouletteWon = 0;
  payout.Confirm();
}

void SpinRoulette(const Payout& payout) {
  Main& scene = payout.scene;
  scene.nRouletteSlot = DrawRouletteSlot();
  // If something opened during the video there is no room for the result: the prize comes as it is.
  if (scene.IsPopupUp()) return PayRoulettePrize({scene, {POPUP_BONUS_RESULT}});
  // Kept before it shows, so that no way of ending the game can take it.
  Progress().nRouletteWon = scene.nRouletteSlot;
  scene.ShowPopupForMain(POPUP_BONUS_RESULT);
}

// Its hints are cleared here rather than by the fight, which a restart may have come between.
void FinishBattleLesson(Main& scene, bool won) {
  scene.ClearHints();
  if (won) {
    Settings().tuto_num = TUTO_OPEN;
    scene.RefreshBlock(2);
  } else {
    scene.PointAtBattle();
  }
}

void PayWave(const Payout& payout) {
  Main& scene = payout.scene;
  scene.CloseBattle();
  const bool won = scene.bBattleWin;
  const int wave = Progress().bBattleCnt;
  if (won) ClearAchievement(WaveAchievement(wave));
  payout.Pay(WaveReward(wave, won));
  if (won) Increment(Progress().bBattleCnt);
  SettleWave();
  scene.UpdateWaveLabel();

  const bool inLesson = TutorialStep() == TUTO_BATTLE;
  if (inLesson) FinishBattleLesson(scene, won);
  if (!inLesson) payout.Confirm();
}

void Fulfil(const Payout& payout) {
  switch (payout.offer.type) {
    case POPUP_NEW_MONSTER: return PayNewMonster(payout);
    case POPUP_EVOLUTION: return Evolve(payout);
    case POPUP_GRADE_UP: return GradeUp(payout);
    case POPUP_SPEED_BOOST: return Boost(payout);
    case POPUP_OFFLINE_BONUS: return PayOfflineCoins(payout);
    case POPUP_BONUS: return SpinRoulette(payout);
    case POPUP_BONUS_RESULT: return PayRoulettePrize(payout);
    case POPUP_BATTLE_RESULT: return PayWave(payout);
    default: return;
  }
}

}  // namespace

void Main::GetReward(bool watchedVideo) { Fulfil({*this, LastOffer(), watchedVideo}); }

void Main::PassOver(const PopupOffer& offer) {
  if (KindOf(offer.type).IsPrize()) Fulfil({*this, offer});
  if (offer.type == POPUP_GRADE_UP)
    RevealGift(*this, offer.giftPlaceId, Monsters().GetMonsterItem(offer.monsterId));
}

void Main::SettleVideo(bool watched) {
  const std::optional<PopupOffer> offer = std::exchange(offerOnVideo, std::nullopt);
  if (!offer) return;
  if (!watched) return PassOver(*offer);
  Fulfil({*this, *offer, true});
}

}  // namespace grim
