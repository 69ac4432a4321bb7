// The make button, and buying monsters onto the board for coins or gems.

#include <algorithm>
#include <map>

#include "data/Prices.h"
#include "data/Records.h"
#include "data/Rewards.h"
#include "data/Tutorial.h"
#include "scenes/main/Lessons.h"
#include "scenes/main/Main.h"
#include "scenes/main/Notices.h"
#include "scenes/main/board/BuyButton.h"
#include "ui/Layout.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// The highest value that `BeginPurchase` lets the stored count of refusals reach.
constexpr int kMostFullBoardWarnings = 10;
constexpr int kMonstersToEndFillStep = 6;

// The lesson of a step that waits for a purchase. The toast hangs above the button, wherever a tall
// screen moves that.
void ExplainButton(Main& scene, const Rect& button, int step) {
  // Picks the text and how far above the button it hangs. A step other than the first two
  // purchases gets the lesson on filling the board.
  const auto [key, height] = step == TUTO_BUY_ONE   ? std::pair{"tuto1", 140}
                             : step == TUTO_BUY_TWO ? std::pair{"tuto2", 140}
                                                    : std::pair{"tuto4", 365};
  TutorialToast(key, button.Top() - OnTallScreen(33) + height + scene.nBottomGap);
  scene.PointAt(button, nullptr);
}

// Called whenever a live button is built. The step moves on at once, so the rebuild after the next
// purchase does not give the same lesson again.
void TeachMakeButton(Main& scene, const Rect& button) {
  if (TutorialStep() == TUTO_FIRST_MAKE) {
    ExplainButton(scene, button, TUTO_BUY_ONE);
    Settings().tuto_num = TUTO_BUY_ONE;
  } else if (TutorialStep() == TUTO_MAKE_AGAIN) {
    scene.ClearHints();
    ExplainButton(scene, button, TUTO_FILL);
    Settings().tuto_num = TUTO_FILL;
  }
}

void ExplainMerging(Main& scene, const Rect& place) {
  TutorialToast("tuto3", place.Top() + 10 + scene.nBottomGap);
  scene.TutoCircle(place.Centre(), nullptr, true);
  // The hand shrinks as if pressing, slides 85 to the left and grows again. The last move takes no
  // time and puts it back, so that each round starts from the same spot.
  Main::AddHand(scene, place.At(kBottomCentre), 12000)
      .Run(Forever(Sequence(ScaleTo(0.8f, 1s), MoveBy({-85, 0}, 1s), ScaleTo(1.f, 0.2s), Wait(0.2s),
                            MoveBy({85, 0}, 0s))));
}

void TeachAfterBuying(Main& scene, const Rect& button, const Rect& place) {
  // Read once, so one purchase advances the lessons by at most one step.
  const int step = TutorialStep();
  if (step == TUTO_BUY_ONE) {
    scene.ClearHints();
    ExplainButton(scene, button, TUTO_BUY_TWO);
    Settings().tuto_num = TUTO_BUY_TWO;
  } else if (step == TUTO_BUY_TWO) {
    scene.ClearHints();
    ExplainMerging(scene, place);
    Settings().tuto_num = TUTO_MERGE;
  } else if (step == TUTO_FILL && Monsters().GetMonsterCntOnPlace(true) >= kMonstersToEndFillStep) {
    scene.ClearHints();
    Settings().tuto_num = TUTO_LEVEL_UP;
    scene.RefreshBlock(1);
  }
}

// What both ways of buying begin with. Answers the place to buy onto, or null after a refusal.
PlaceItem* BeginPurchase(Main& scene) {
  Monsters().PrintPlaceList();
  PlaceItem* place = Monsters().GetBlankPlaceId();
  // Besides a free place in the records there must be a sprite for it on the screen, as `Deliver`
  // uses that sprite without a check.
  if (Monsters().MaxMonsterPlaceOnit() || !place || !scene.PlaceSprite(place->nPlaceId)) {
    int& warnings = Settings().nLockSlotCnt;
    // Counts up and stops at the limit: 3 becomes 4, while 10 is first cut to 9 and stays 10.
    warnings = std::min(warnings, kMostFullBoardWarnings - 1) + 1;
    Refuse("need_place");
    return nullptr;
  }
  // This is a notice and does not stop the purchase.
  if (Monsters().HasManyUnopened()) scene.ShowNeedMonsterOpen();
  return place;
}

// Answers the place's sprite.
Node& Deliver(Main& scene, const MonsterItem& item, PlaceItem& place) {
  // Changes the picture and the record together, so that the board and the data agree. It takes no
  // payment; callers must have settled that first.
  Node& sprite = *scene.PlaceSprite(place.nPlaceId);
  Monsters().MakeMonsterPlace(sprite, item, PlaceEntry::kPop, false);
  place.nMonId = item.nMonId;
  place.bFull = true;
  return sprite;
}

}  // namespace

// Builds the button anew from the current price and coins. The old one goes first, so that a
// single node carries the tag.
void Main::MakeSocksBtn() {
  RemoveChild(TAG_SOCKS_BTN);
  MonsterItem& item = *Monsters().GetMonsterItem(Monsters().GetMakeMonsterButton());
  const double price = BuyPrice(item);
  const float y = fSocksBtnY + OnTallScreen(33);
  item.bMakeBtnEnable = price <= Money().nCoin;
  if (!item.bMakeBtnEnable) {
    // Too dear: a plain picture with no callback, so it cannot be pressed, and no lesson is given
    // on it.
    auto& grey = CentreAcross(*this, Picture(PressedLook(kBuyButtonPicture)), y, Z_BUTTONS);
    grey.SetTag(TAG_SOCKS_BTN);
    Sprite& monster = AddStillMonster(grey, item, 2);
    monster.SetScale(SizeOnButton(item) / monster.Height());
    AddGreyCoinPrice(grey, price, {});
    return;
  }
  Menu& menu = AddMenu(*this, Z_BUTTONS);
  menu.SetTag(TAG_SOCKS_BTN);
  auto& button = CentreAcross(
      menu,
      PictureButton(kBuyButtonPicture, [this](Button& sender) { MakeMonsterOnPlace(sender); }), y);
  // The tag carries the monster's id: `MakeMonsterOnPlace` reads from it what to buy, and
  // `ShowWaitingBoardLesson` finds the live button by it.
  button.SetTag(item.nMonId);
  AddLiveMonster(button, item, false);
  AddLiveCoinPrice(button, price);
  TeachMakeButton(*this, button.Bounds());
}

// Gives the lesson of the current step again without moving the step on.
void ShowWaitingBoardLesson(Main& scene) {
  const int step = TutorialStep();
  if (step == TUTO_MERGE) {
    // The second of a pair, as the second purchase was. A merge whose reward is still owed has left
    // no pair, and its popup comes by itself.
    std::map<int, int> bought;
    const Node* second = nullptr;
    // Ends at the first id without a sprite. With kinds 2, 3 and 2 on places 1 to 3, the third is
    // pointed at; with several pairs the last one found wins.
    for (int id = 1; const Node* sprite = scene.PlaceSprite(id); ++id) {
      const PlaceItem& place = *Monsters().GetPlaceItem(id);
      if (place.HoldsMonster() && ++bought[place.nMonId] == 2) second = sprite;
    }
    if (second) ExplainMerging(scene, second->Bounds());
  } else if (step == TUTO_BUY_ONE || step == TUTO_BUY_TWO || step == TUTO_FILL) {
    // Live, the button is in a menu; grey, it is a picture.
    const Node* slot = scene.Child(TAG_SOCKS_BTN);
    const Node* live = slot ? slot->Child(Monsters().GetMakeMonsterButton()) : nullptr;
    if (slot) ExplainButton(scene, (live ? *live : *slot).Bounds(), step);
  }
}

void Main::MakeMonsterOnPlace(const Node& sender) {
  PlaceItem* place = BeginPurchase(*this);
  MonsterItem* item = Monsters().GetMonsterItem(sender.Tag());
  if (!place || !item) return;
  if (!item->bOpen) return ShowNeedMonsterOpen();
  // All refusals lie before the payment, so a purchase that fails changes neither coins nor board.
  const double price = BuyPrice(*item);
  if (Money().nCoin < price) return Refuse("need_coin");

  Click();
  Grant({.coins = -price});
  const Node& sprite = Deliver(*this, *item, *place);
  // Raised after the payment, so this purchase still costs the price shown. The button is rebuilt
  // next and has to see both the new price and the coins that are left.
  item->MakePrice *= MakePriceGrowth(item->nMonId);
  MakeSocksBtn();
  if (item->bEvolution && item->nMonId <= Monsters().GetMakeMonsterButton())
    RefreshBlock(item->nMonId);
  TeachAfterBuying(*this, sender.Bounds(), sprite.Bounds());
}

void Main::MakeMonsterOnPlaceGem(const Node& sender) {
  PlaceItem* place = BeginPurchase(*this);
  const MonsterItem* item = Monsters().GetMonsterItem(sender.Tag());
  if (!place || !item) return;
  // Comes after the other checks because it takes the gems as it succeeds. The coin price does not
  // grow on this path.
  if (!SpendGems(GemPrice(item->nMonId))) return Refuse("need_cash");

  Click();
  Deliver(*this, *item, *place);
  RebuildEvolvedBlocks();
}

}  // namespace grim
