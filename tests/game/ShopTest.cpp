/*
 * Plays the shop popup through taps on a simulated game and checks the money, the research levels
 * and what is drawn. The fixture opens the shop, moves to its goods tab and reads the research
 * lamps, so that a test needs to state little beyond its save and its steps. A second suite
 * confirms the remove-ads package while something else is under way. There a table row's begin
 * sets the scene, the package is confirmed, and the row's end clears the screen so that the
 * rebuilt town and the totals can be checked.
 */
#include <limits>

#include "engine/Engine.h"
#include "game/GameTest.h"
#include "game/PopupTest.h"
#include "ui/TopLayer.h"

namespace grim {
namespace {

class Shop : public GameTest {
 protected:
  void OpenShop() { game.TapButton("Main_Shop_Btn.png"); }

  // A newly started game opens the shop on its research tab, so the goods take one more tap.
  void StartOnGoods(const Save& save) {
    game.Start(save);
    OpenShop();
    game.TapCaption("shop");
  }

  // The research kinds whose lamps are on.
  std::vector<int> LitLamps() {
    // The same tag is used twice, for the popup and for the panel inside it that holds the lamps.
    // Neither lookup is checked, so the shop must be open when this is called.
    const Node& panel = *game.Scene().Child(TAG_SHOP_POPUP)->Child(TAG_SHOP_POPUP);
    std::vector<int> lit;
    for (int kind = 0; kind < 4; ++kind) {
      // The lamps' tags run on from TAG_RESEARCH_LAMP in the order of the kinds, so the offset is
      // the kind itself.
      if (panel.Child(TAG_RESEARCH_LAMP + kind)->Opacity() > 0) lit.push_back(kind);
    }
    return lit;
  }

  // Adds up the levels of the four kinds. One purchase raises the sum by one whichever kind it
  // falls on, so tests can count purchases without knowing what was drawn.
  static int ResearchLevels() {
    int levels = 0;
    for (int kind = 0; kind < 4; ++kind)
      levels += Monsters().GetResearchLevel(static_cast<RESEARCH_TYPE>(kind));
    return levels;
  }
};

TEST_F(Shop, RemembersItsTabAndStaysShutDuringABattle) {
  StartOnGoods(Save().Gems(1).Place(1, 1));
  game.Back();
  EXPECT_FALSE(game.Has(TAG_SHOP_POPUP));
  game.TapButton("Main_Battle_Btn.png");
  // The battle popup is up, so this tap must do nothing.
  OpenShop();
  EXPECT_FALSE(game.Has(TAG_SHOP_POPUP));
  game.TapButton("Close_btn.png");
  OpenShop();
  // This text belongs to the goods tab: the choice outlived both the closing and the refused tap.
  EXPECT_TRUE(game.ShowsText("dark_angel"));
}

// The tap pays and decides; the lamps only show what was decided.
TEST_F(Shop, ResearchIsPaidAndAppliedAtOnceAndShownWhenTheLampsStop) {
  game.Start(Save().Devils(5));
  OpenShop();
  EXPECT_TRUE(game.Shows("120min -> 135min"));
  game.TapCaption("levelup");
  // The lamps of the first tap are still running, so this one buys nothing: one level for 2 devils
  // leaves 5 - 2 = 3.
  game.TapCaption("levelup");
  EXPECT_EQ(Money().nDevil, 3);
  EXPECT_EQ(Progress().nUpDiscount, 1);
  // One second is just too short for the lamps to stop. The level already counts, but the caption
  // still has the old figures until 1.2 seconds have passed.
  game.Run(1s);
  EXPECT_EQ(ResearchLevels(), 1);
  EXPECT_FALSE(game.Shows("1% -> 2%"));

  game.Run(0.2s);
  EXPECT_TRUE(game.Shows("1% -> 2%"));
  EXPECT_THAT(LitLamps(), ElementsAre(RESEARCH_UP_DISCOUNT));

  // The lamps are at rest now, so this tap is refused for want of devils and not because research
  // is running. The 3 that remain must stay.
  game.TapCaption("levelup");
  EXPECT_TRUE(game.ShowsText("need_devil_left"));
  game.Run(3s);
  EXPECT_EQ(Money().nDevil, 3);
  game.Back();
  OpenShop();
  EXPECT_THAT(LitLamps(), IsEmpty());
}

TEST_F(Shop, ADiscountReachesTheMakeButton) {
  game.Start(Save().Devils(2).With([] {
    Progress().nNowRId = 3;
    Monsters().GetMonsterItem(1)->MakePrice = 800;
  }));
  OpenShop();
  game.TapCaption("levelup");
  game.Run(1.2s);
  // One level takes 1% off: 800 - 8 = 792. The search is kept to the make button, so the same
  // number elsewhere would not count.
  EXPECT_TRUE(game.FindLabel("792", game.Scene().Child(TAG_SOCKS_BTN)));
}

TEST_F(Shop, ResearchThatIsInterruptedIsAppliedAtOnceAndOnce) {
  game.Start(Save().Devils(100));
  // The cases share one game and run in this order, so each starts from what the one before left
  // behind.
  const std::function<void()> interruptions[] = {[&] { game.TapButton("Close_btn.png"); },
                                                 [&] { game.Back(); },
                                                 [&] { game.TapCaption("reserch"); },
                                                 [&] { game.TapCaption("shop"); },
                                                 [&] { game.Restart(); },
                                                 [&] { game.Scene().BuyPackage2Done(true); }};
  int bought = 0;
  for (const auto& interrupt : interruptions) {
    OpenShop();
    // The shop remembers its tab and one of the interruptions leaves it on the goods, so the
    // research tab is chosen each time.
    game.TapCaption("reserch");
    game.TapCaption("levelup");
    // Half a second falls well within the lamps' run, which takes more than one second.
    game.Run(0.5s);
    interrupt();
    EXPECT_EQ(ResearchLevels(), ++bought);
    game.Run(3s);
    // Had the lamps' end been left pending, it would have added a second level by now.
    EXPECT_EQ(ResearchLevels(), bought);
  }
  // All six levels must also have reached the save, not just the running game.
  game.Kill();
  game.Launch();
  EXPECT_EQ(ResearchLevels(), bought);
}

TEST_F(Shop, FiftyGemsTradeForFiftyDevils) {
  game.Start(Save().Gems(99));
  OpenShop();
  // The point is worked out once, so both taps land on the same spot whatever the first trade
  // redraws.
  const Vec2 trade = game.CentreOf(*game.FindPicture("Devil_Front.png"));
  game.Tap(trade);
  // Only 99 - 50 = 49 gems are left, so the second trade is refused and takes nothing.
  game.Tap(trade);
  EXPECT_TRUE(game.ShowsText("need_cash"));
  EXPECT_EQ(Money().nCash, 49);
  EXPECT_EQ(Money().nDevil, 50);
}

TEST_F(Shop, EachDarkAngelCostsThreeHundredGemsMore) {
  // A count below zero is taken as none: two purchases from -2 end at 2, not at 0.
  StartOnGoods(Save().Gems(900).With([] { Progress().nDAL = -2; }));
  // 900 gems pay for 300 and then 600, which leaves 0, so the tap at 900 is refused.
  for (const auto* price : {"300", "600", "900"}) {
    EXPECT_TRUE(game.FindLabel(price, game.FindButton("Bt_Shop.png")));
    game.TapCaption("buy");
  }
  EXPECT_TRUE(game.ShowsText("need_cash"));
  EXPECT_EQ(Money().nCash, 0);
  EXPECT_EQ(Progress().nDAL, 2);
  // Each dark angel doubles the multiplier: two make 2 * 2 = 4.
  EXPECT_TRUE(game.Shows("Dark Angel x4"));
  EXPECT_TRUE(game.RunUntil([&] { return game.Scene().pPlazmaSprite->Opacity() == kOpaque; }, 2s));
}

TEST_F(Shop, AMultiplierBeyond32BitsTakesASuffix) {
  // With 30 owned the next one costs 300 * 31 = 9300, exactly what the save holds. The multiplier
  // goes from 2^30 to 2^31 = 2147483648, which is shown rounded as 2.15B.
  StartOnGoods(Save().Gems(9300).With([] { Progress().nDAL = 30; }));
  EXPECT_TRUE(game.Shows("Dark Angel x1073741824"));
  game.TapCaption("buy");
  EXPECT_TRUE(game.Shows("Dark Angel x2.15B"));
}

TEST_F(Shop, AbsurdCountsNeverMakeAnythingCheap) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // A price worked out in 32 bits from such counts could wrap round to something that 500 covers.
  // Unchanged totals show that neither tap bought anything.
  StartOnGoods(Save().Gems(500).Devils(500).With(
      [] { Progress().nDAL = Progress().nLevCnt = Progress().nBonusOffline = kMost; }));
  game.TapCaption("buy");
  game.Run(3s);
  game.TapCaption("reserch");
  game.TapCaption("levelup");
  EXPECT_EQ(Money().nCash, 500);
  EXPECT_EQ(Money().nDevil, 500);
}

TEST_F(Shop, TheDailyPackagePaysEachTimeAndShowsAsOwned) {
  game.Start();
  game.Scene().BuyPackage2Done(false);
  EXPECT_TRUE(game.ShowsText("daily_reward"));
  EXPECT_FALSE(game.Has(TAG_SHOP_POPUP));

  game.Scene().BuyPackage2Done(true);
  // The totals are read after both confirmations.
  EXPECT_EQ(Money().nCash, 200);
  EXPECT_EQ(Money().nDevil, 200);
  // The mark is looked for beside the package's own icon, so one on other goods would not pass.
  EXPECT_TRUE(game.FindPicture("done.png", game.FindPicture("Shopicon_dailypack.png")->Parent()));
}

// The package's rebuild of the shop happens where the shop is, or not at all.
TEST_F(Shop, APackageConfirmedUnderAPopupRebuildsTheShopOrLeavesAllAsItWas) {
  game.Start(Save().Place(1, 1).Place(2, 1));
  // With nothing open, Back brings up the pause popup.
  game.Back();
  game.Scene().BuyPackage2Done(true);
  EXPECT_TRUE(game.Has(TAG_PAUSE_POPUP));
  // The node and the flag are checked together, since a flag left set without a shop would be
  // wrong too.
  EXPECT_FALSE(game.Has(TAG_SHOP_POPUP) || game.Scene().bShopOpen);
  game.Back();
  game.Run(3s);  // The package's toast.
  OpenShop();
  // Back would close the shop, so the pause popup is put over it directly.
  Helper().pTopLayer->TouchPause();
  // Kept for comparison only: the rebuild may destroy this node, so it must not be followed
  // afterwards.
  const Node* before = game.Scene().Child(TAG_SHOP_POPUP);
  game.Scene().BuyPackage2Done(true);
  EXPECT_TRUE(game.Has(TAG_PAUSE_POPUP));
  EXPECT_NE(game.Scene().Child(TAG_SHOP_POPUP), before) << "rebuilt";
  EXPECT_EQ(game.Scene().nShopTab, SHOP_TAB_GOODS);
  game.Back();
  game.Run(3s);
  game.Back();
  EXPECT_FALSE(game.Has(TAG_SHOP_POPUP) || game.Scene().bShopOpen);
  // A merge shows that the town takes touches again: two monsters of level 1 become one of level 2
  // on place 2.
  game.Drag(game.Place(1), game.Place(2));
  EXPECT_THAT(game.Board(), BoardIs({{2, 2}}));
}

// What is under way when the remove-ads package comes, and how it ends.
struct UnderWay {
  // Also ends the generated test's name, so it must be unique and made of letters and digits.
  const char* name;
  // begin returns with the matter still open, and end must bring the game back to a free screen.
  std::function<void(Game&)> begin, end;
  int gems, devils;  // What the player has once it is over.
};

void StartFight(Game& game) {
  game.TapButton("Main_Battle_Btn.png");
  game.TapCaption("start");
}

void CollectWave(Game& game) {
  game.AwaitPopup(POPUP_BATTLE_RESULT);
  game.TapButton("Popup_Y_Bt.png");
}

// In the fight rows the fight takes 1 gem and the wave pays 3 gems and 10 devils, or 6 and 20 when
// its video is watched.
const UnderWay kUnderWay[] = {
    {"ThePausePopup", [](Game& game) { game.Back(); }, [](Game& game) { game.Back(); },
     PopupTest::kGems, 0},
    {"TheShareEvent",
     [](Game& game) {
       Progress().bBattleCnt = 2;  // The share event comes from the second wave on.
       game.TapButton("Main_Bonus_Btn.png");
       game.TapButton("Event_Candy.png");
     },
     [](Game& game) {
       game.Back();  // The share event's notice, and then the roulette's offer.
       game.Run(1s);
       // The offer may not come, and Back on a free screen would open the pause popup instead.
       if (game.Popup() != POPUP_NONE) game.Back();
     },
     PopupTest::kGems, 0},
    {"AFight", StartFight, CollectWave, PopupTest::kGems - 1 + 3, 10},
    {"AResultsVideo",
     [](Game& game) {
       StartFight(game);
       game.AwaitPopup(POPUP_BATTLE_RESULT);
       game.Tap(*game.FindPicture("video_icon.png"));
     },
     [](Game& game) { game.EndVideo(true); }, PopupTest::kGems - 1 + 6, 20},
    {"ABoostsVideo",
     [](Game& game) {
       game.TapButton("Main_Speed_Btn.png");
       game.AwaitPopup(POPUP_SPEED_BOOST);
       game.Tap(*game.FindPicture("video_icon.png"));
     },
     [](Game& game) {
       game.EndVideo(true);
       EXPECT_TRUE(Progress().bSpeedUp);
     },
     PopupTest::kGems, 0},
};

// GoogleTest finds this by the argument's type and prints the row's name in failures instead of
// its raw bytes.
void PrintTo(const UnderWay& underWay, std::ostream* out) { *out << underWay.name; }

class TheRemoveAdsPackage : public PopupTest, public WithParamInterface<UnderWay> {};

// The package is the player's at once, but the town is built again without the banner's room only
// once nothing is under way that that would take.
TEST_P(TheRemoveAdsPackage, WaitsForAFreeScreenToBuildTheTownAgain) {
  const UnderWay& underWay = GetParam();
  game.Start(Town().With([] { Ads().Ad_Show_Ok = true; }));
  underWay.begin(game);
  // The reference turns false once its scene is gone, which is how the test sees the rebuild.
  const NodeRef<Main> before = &game.Scene();
  game.Scene().BuyPackage1Done();
  EXPECT_FALSE(Ads().Ad_Show_Ok);
  game.Back();  // Its notice.
  game.Run(3s);
  // The old scene must still stand after three seconds, since the matter from begin is not over.
  EXPECT_TRUE(before) << "built again under way";

  underWay.end(game);
  EXPECT_TRUE(game.RunUntil([&] { return !before && game.IsInMainScene(); }, 3s));
  // Gives a popup or notice that was left waiting the time to appear before the screen is checked.
  game.Run(3s);
  EXPECT_FALSE(Helper().bPopupShow || Helper().bMsgPopupShow || Helper().bPauseShow);
  EXPECT_EQ(game.Popup(), POPUP_NONE) << "nothing is owed";
  EXPECT_EQ(Money().nCash, underWay.gems);
  EXPECT_EQ(Money().nDevil, underWay.devils);
}

INSTANTIATE_TEST_SUITE_P(Shop, TheRemoveAdsPackage, ValuesIn(kUnderWay),
                         [](const TestParamInfo<UnderWay>& row) { return row.param.name; });

}  // namespace
}  // namespace grim
