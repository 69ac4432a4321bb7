#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/Namespace.h"
#include "data/PopupType.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NodeRef.h"
#include "engine/Sprite.h"
#include "scenes/main/MainTags.h"
#include "scenes/main/battle/BattleItems.h"
#include "scenes/main/popup/PopupOffer.h"

namespace grim {

struct MonsterItem;
struct Reward;
class TopLayer;

enum ShopTab : std::uint8_t { SHOP_TAB_RESEARCH, SHOP_TAB_GOODS };

// The game proper: the monster list above, the board below, and the popups, battles and shop that
// open over them. Each group of operations lives in the folder named beside it. Handlers that take
// a sender read the monster's number from its tag.
class Main : public Layer {
 public:
  static std::shared_ptr<Scene> createScene();

  // Set-up, clocks and the back key.
  void Init() override;
  void MakeBg();
  void RestartPlasma();
  void CheckBtnEnable();
  void CheckDelay();
  // Offers to leave the game. A popup, a toast or a lesson's hint that is up takes the key first.
  bool OnBackKey() override;
  // Whether a popup or a battle is up, so that nothing may open on its own.
  bool IsBusy() const;
  // The ends of animations, for `CallOn`: each takes its node off its parent and stops its actions.
  static void RemoveFromParent(Node& node);
  static void DestroySprite(Node& sprite);
  static void DestroyLabel(Node& label);

  // Money. Both keep the heads-up boxes up to date; gems that are not there are not spent.
  void Grant(const Reward& reward);
  bool SpendGems(int price);

  // The four main buttons.
  void MadeMainBtn();
  void DecoSpeedBoost();
  // Rewrites the text of the SPEED button: the time left while a boost runs.
  void UpdateSpeedLabel();
  // Rewrites the text of the BATTLE button with the next wave's number.
  void UpdateWaveLabel();

  // The tutorial's hints. Without a parent they go on the scene.
  void TutoCircle(Vec2 position, Node* parent, bool loop);
  void TutoTouch(Vec2 position, Node* parent, bool loop);
  // A hand that does not move yet.
  static Sprite& AddHand(Node& parent, Vec2 position, int z = Z_HINT);
  // A looping circle on the middle of `target` and a hand at its lower edge.
  void PointAt(const Rect& target, Node* parent);
  // Takes the circle and the hand off a node.
  static void RemoveHints(Node& parent);
  // A lesson is drawn on whichever row could be paid for first, and may be learnt on another.
  void RemoveHintsFromOpenRows();
  // Takes the circle, the hand and the toast off the scene.
  void ClearHints();
  // The battle step's toast, circle and hand, at the BATTLE button.
  void PointAtBattle();
  // The lesson of a step that waits for the player, drawn again once the scene is built.
  void ShowWaitingLesson();
  void TutoDone();
  void NudgeForWave();
  void CloseNudgeForWave();

  // board/: places, gifts, dragging and buying.
  void MakePlace();
  Node* PlaceSprite(int placeId) const;
  void MakeGiftPlace();
  // Draws the monsters of that number on the board again, as they look now.
  void RedrawOnBoard(int monsterId);
  Claim OnTouchBegan(const Touch& touch) override;
  void OnTouchMoved(const Touch& touch) override;
  void OnTouchEnded(const Touch& touch) override;
  // Lets a dragged monster fly back; does nothing without a drag.
  void CancelDrag();
  void OnTouchCancelled(const Touch&) override { CancelDrag(); }
  void MakeSocksBtn();
  void MakeMonsterOnPlace(const Node& sender);
  void MakeMonsterOnPlaceGem(const Node& sender);

  // list/: drawing rows. `bUpdate` keeps the row's moving parts and refreshes its texts and button.
  void MakeDungeon();
  Node* Row(int monsterId) const;
  void MakeDungeonBlock(Node& row, MonsterItem& item, bool bUpdate, bool bShowMaxUp);
  void MakeEndingBlock(Node& block);
  // These pass over a number that has no row.
  void RedrawBlock(int monsterId, bool bUpdate, bool bShowMaxUp);
  void RefreshBlock(int monsterId);
  void RebuildBlock(int monsterId);
  void RebuildEvolvedBlocks();
  // Keeps a MAX UP that is up offering what the coins pay for now; without a level it can pay for,
  // the row is refreshed. Passes over a row without one.
  void FollowPurseOnMaxUp(int monsterId);
  // Refreshes every open row.
  void RefreshBlock(bool withMakeButton);
  void ShowNeedMonsterOpen();

  // list/: the rows' buttons.
  void MonsterStart(const Node& sender);
  void MonsterLevelUp(const Node& sender);
  void MonsterLevelUpMax(const Node& sender);
  void GoCrossNormalVek(const Node& sender);
  void GoCrossCashVek(const Node& sender);

  // list/: runners and income.
  void GetExpCoin(Node& sand, const MonsterItem& item);
  void CrashAni(Node& content, const MonsterItem& item);
  void MonsterBoostUp(const Node& sender);
  void MonsterSpeedControll(Node& runner, MonsterItem& item);
  void SpeedUpReal();

  // popup/: the frame and its buttons. Opening is refused while any popup is up, and for an offer
  // whose video is out.
  void ShowPopupForMain(POPUP_TYPE type, const MonsterItem* item = nullptr);
  bool IsPopupUp() const;
  PopupOffer LastOffer() const;
  void EnablePopBtn();
  void ClosePopupForMain();
  void LeftButtonMain();
  void RightButtonMain();
  void MakeAdRewardBlock(Node& panel);
  void GetRewardFromAd();

  // popup/: paying. `GetReward` pays the popup opened last.
  void GetReward(bool watchedVideo);
  // An offer that was closed, or whose video was skipped: a prize is still paid, a gift revealed.
  void PassOver(const PopupOffer& offer);
  // The video is over: settles the offer that started it.
  void SettleVideo(bool watched);

  // popup/: who opens it.
  void NewMonsterDoing(Node& picture, int monsterId);
  // Once a second: when nothing else is under way, offers again what was earned and never
  // collected, and the evolutions that another popup kept from being shown.
  void OfferOwedReward();
  // Shows that the monster has evolved, at once or, with a popup in the way, in a later second.
  void ShowEvolutionDone(int monsterId);
  void MonsterEvolution(const Node& sender);
  void SpeedUpBoost();
  void ShowFreeGemDevil();

  // popup/: the share event.
  void ShowShareEvent();
  void ShareReal();
  void ShareReward();
  void CloseRewarePopup();

  // battle/: the panel and the fight.
  void StartBattle();
  void StartBattleReal();
  void BattleStep();
  void IncreaseSpeedForBattle();
  void DecreaseSpeedForBattle();
  // The fight's clock, every other second. While no popup is up it ends the fight at its limit, or
  // once either side is gone.
  void CheckBattleTime();
  void BattleEnd();
  // Closing the panel before the fight gives its gem back; so does the scene's start, after a game
  // that ended with the panel up.
  void ReturnBattleGem();
  void CloseBattle();

  // battle/: zombies, damage and deaths. A maker answers the width of its zombie.
  float MakeZombieNormal(int kind, float x);
  float MakeZombieDog(int kind, float x);
  float MakeZombieBoss(int kind, float x);
  void ZombieDamageDo(ZombieItem& zombie, double damage, bool critical);
  void MonsterDamageDo(MonsterBattleItem& monster, double damage);
  void DieZombieAni(const Node& sprite);
  void DieMonsterAni(const Node& sprite);
  void DestroyAni(Vec2 position, Size size);

  // shop/: the popup, research, the dark angel and the packages.
  void ShowItemNShopOpen();
  void ReopenShop(ShopTab tab);
  void ShowItemList();
  void ShowShopList();
  void CloseShop();
  void MakeItemList(Node& panel);
  void ResearchUpgrade();
  void ResearchUpgradeReal();
  // Ends the roll of a research, if one is rolling: the level is the player's from the tap on, and
  // the list shows what it changes.
  void FinishResearch();
  void TouchGemToDevil();
  void MakeShopList(Node& panel);
  void BuyUpgradeDarkAngel();
  // The remove-ads package is the player's at once. The scene is built again without the banner's
  // room once nothing is under way that it would cut short: a video, the battle panel or a fight,
  // a popup, the shop, a drag or a merge in flight (`RestartWithoutAds`, asked every second).
  void BuyPackage1Done();
  void RestartWithoutAds();
  void BuyPackage2Done(bool reopen);

  // The scene. None of the state below is saved.
  NodeRef<TopLayer> pTopLayer;
  NodeRef<Sprite> pPlazmaSprite;
  NodeRef<Button> pSpeedBtn;
  NodeRef<Button> pBattleBtn;
  float nBottomGap = 0;  // Added to the heights of the list, the board and the battle.
  int nTickCnt = 0;
  bool bWaveNudge = false;

  // The board.
  static constexpr int kTrashAtRest = 150;  // Its opacity while nothing hovers over it.
  NodeRef<Sprite> pTrashSprite;
  NodeRef<Sprite> pDragSprite;
  bool bDragging = false;
  int nDragPlaceId = 0;
  int nDragMonId = 0;
  Vec2 vDragPos;            // The middle of the place that the monster was lifted from.
  int nGiftPlaceId = 0;     // The gift whose grade-up is on offer.
  int nMergesInFlight = 0;  // Record merges whose animation has yet to open the popup.
  float fSocksBtnY = 0;

  // The list.
  NodeRef<Layer> pDungeonLayer;
  bool bDungeonReady = false;
  int nOpenCnt = 0;

  // The popup opened last; its kind and monster outlast it.
  POPUP_TYPE nPopupType = POPUP_NONE;
  int nPopupMonId = 0;
  bool bPopBtnLock = false;  // Its buttons are still fading in.
  std::optional<PopupOffer> offerOnVideo;
  // The welcome-back coins that the popup showed when its video started: the video pays those.
  std::optional<double> offlineCoinsOnVideo;
  std::vector<int> evolutionsUnshown;  // By monster number, the oldest first.
  int nRouletteSlot = 0;
  int nLoseCnt = 0;
  int nShareHintCnt = 0;

  // The battle.
  bool bBattleMode = false;   // The panel is up.
  bool bBattleStart = false;  // The fight runs.
  bool bBattleOver = false;   // Its result has shown, and nothing changes it any more.
  bool bBattleWin = false;    // Decided when the result shows.
  int nBattleTime = 0;        // In steps of two seconds.
  int nZombieCnt = 50;
  int nNormalCnt = 30;
  int nDogCnt = 15;
  int nBossCnt = 5;
  int nMonsterCnt = 0;
  NodeRef<Label> pTotalLabel;
  NodeRef<Label> pNormalLabel;
  NodeRef<Label> pDogLabel;
  NodeRef<Label> pBossLabel;
  NodeRef<Label> pMonsterLabel;
  std::vector<MonsterBattleItem> arMonsterBattle;
  std::vector<ZombieItem> arZombie;
  std::vector<NodeRef<Node>> vecBattleNode;  // The backgrounds.

  // The shop.
  bool bShopOpen = false;
  ShopTab nShopTab = SHOP_TAB_RESEARCH;
  bool bResearchDoing = false;
  int nResearchType = -1;     // The kind picked last, whose lamp stays lit; -1 for none.
  bool bRestartOwed = false;  // The remove-ads package waits to build the scene again.
};

}  // namespace grim
