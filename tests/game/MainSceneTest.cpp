// The main scene's set-up, its one-second tick and the back key.

#include <algorithm>

#include "game/GameTest.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

using MainScene = GameTest;

// Start makes the first visit and the relaunch the second. With one count for each, 11 means that
// the first visit went from 9,999,999 back to 10 and that this was saved.
TEST_F(MainScene, CountsAndSavesEachVisit) {
  game.Start(Save().With([] { Settings().nGameCount = 9'999'999; }));
  game.Kill();
  game.Launch();
  game.PassIntro();
  EXPECT_EQ(Settings().nGameCount, 11);
}

TEST_F(MainScene, AnimationsEndByTakingTheirNodeOffItsParent) {
  game.Start(Save().Place(1, 1).Place(2, 1).Place(3, 1));
  for (const auto end : {Main::RemoveFromParent, Main::DestroySprite, Main::DestroyLabel}) {
    int steps = 0;
    const NodeRef<Node> node = &game.Scene().Add(Picture("coin.png"));
    node->Run(EveryStep([&] { ++steps; }));
    node->Run(engine::Sequence(Wait(0.5s), CallOn(end)));
    // The run is twice as long as the wait, so a low number of steps shows that the stepping
    // action stopped together with its node.
    game.Run(1s);
    EXPECT_FALSE(node);
    EXPECT_LT(steps, 40);
  }

  // Those the board uses: a sale's takings, and the pictures of a merge.
  game.Drag(game.Place(3), game.Trash());
  // Places 1 and 2 hold the same kind, so this drop merges them, while the drag before it sells
  // the third monster.
  game.Drag(game.Place(2), game.Place(1));
  game.Run(1s);
  EXPECT_THAT(game.Scene().pTrashSprite->Children(), IsEmpty());
  const auto inTheAir = [](const auto& node) { return node->DrawingOrder() == Z_LIFTED; };
  // The list and the can share the drawing order of lifted pictures and stay for good. A third
  // node here would be a leftover of the sale or the merge.
  EXPECT_EQ(std::ranges::count_if(game.Scene().Children(), inTheAir), 2) << "the list and the can";

  EXPECT_EQ(game.Scene().pBattleBtn->Child<Label>(302)->GetText(), "BATTLE 1");
}

// The boost starts with 5 s: after 2 s the clock reads 00:03, and 3 s later the boost is over.
// Using it has also raised the level, so the button now offers level 2 with 15 s.
TEST_F(MainScene, TheTickCountsABoostDownAndEndsIt) {
  game.Start(Save().Gems(6).With([] { Progress().nMaxSpeedTime = 5; }));
  EXPECT_TRUE(game.Shows("Lv.1 : 00:05"));
  game.TapButton("Main_Speed_Btn.png");
  player.Accept(POPUP_SPEED_BOOST);
  game.Run(2s);
  EXPECT_TRUE(game.Shows("00:03") && game.Shows("Lv.1"));
  game.Run(3s);
  EXPECT_FALSE(Progress().bSpeedUp);
  EXPECT_TRUE(game.Shows("SPEED x2") && game.Shows("Lv.2 : 00:15"));
}

TEST_F(MainScene, TheTickRedrawsAButtonOnlyWhenThePurseCrossesItsPrice) {
  game.Start(Save().Reached(14).Evolved(8).Opened(9).Coins(0));
  const auto buttonOf = [&](int row, std::string_view picture) {
    // A redraw replaces the button's node, so a reference that still holds after some ticks proves
    // that the row was left alone.
    return NodeRef<Button>(game.FindButton(picture, game.Scene().Row(row)));
  };
  EXPECT_FALSE(buttonOf(8, "Skull_Btn.png") || buttonOf(9, "Main_Brown_Btn.png"));

  Money().nCoin = 1e20;
  Money().nDevil = 12;
  // One tick notices the new purse and draws the live buttons. In the 3 s that follow no price is
  // crossed, so the same nodes must survive.
  game.Run(1s);
  const NodeRef<Button> buttons[]{buttonOf(6, "Skull_Btn.png"), buttonOf(8, "Skull_Btn.png"),
                                  buttonOf(9, "Main_Brown_Btn.png"), buttonOf(10, "Open_Btn.png")};
  game.Run(3s);
  for (const auto& button : buttons) EXPECT_TRUE(button);
  EXPECT_FALSE(buttonOf(11, "Open_Btn.png"));
}

TEST_F(MainScene, BattleIsPointedAtWhileAKindWaitsForDevils) {
  game.Start(Save().Reached(2).Place(1, 1).Level(1, 100).Gems(1));
  game.Run(3s);
  const auto isHand = [](const auto& node) { return node->Tag() == TAG_TUTO_TOUCH; };
  // Several ticks have passed by now, so a count of one also shows that the hand is not added
  // again with each of them.
  EXPECT_EQ(std::ranges::count_if(game.Scene().Children(), isHand), 1);

  ASSERT_TRUE(player.Fight());
  EXPECT_FALSE(game.Has(TAG_TUTO_TOUCH) || game.Has(TAG_TUTO_CIRCLE));
}

TEST_F(MainScene, OfflineCoinsWaitForTheirTurnBehindAnotherPopup) {
  game.Start(Save());
  game.TapButton("Main_Shop_Btn.png");
  game.Leave(600s);
  game.Run(5s);
  // The shop does not count as a popup here, so POPUP_NONE means that the offline bonus is still
  // held back, though 5 s have passed since the return.
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  game.Back();
  game.Run(2s);
  EXPECT_EQ(game.Popup(), POPUP_OFFLINE_BONUS);
}

TEST_F(MainScene, TheBackKeyClosesTheToastThenWhatIsUnderItAndThenAsksToQuit) {
  // With these flags off, the shop and the boost popup each bring a toast on their first opening,
  // which gives the back key two layers to close.
  game.Start(Save().With([] { Settings().bItemFirst = Settings().bSpeedFirst = false; }));
  for (const auto& [button, tag] :
       {std::pair{"Main_Shop_Btn.png", TAG_SHOP_POPUP}, {"Main_Speed_Btn.png", TAG_MAIN_POPUP}}) {
    game.TapButton(button);
    game.Run(0.6s);
    game.Back();
    EXPECT_TRUE(!game.Has(TAG_TOAST) && game.Has(tag)) << button;
    game.Back();
    EXPECT_FALSE(game.Has(tag) || Helper().bPopupShow) << button;
  }

  game.Back();
  EXPECT_TRUE(game.ShowsText("gamefinsh"));
  const double coins = Money().nCoin;
  game.Run(3s);
  // The question pauses the digging, so the coins must stand still for 3 s. The second back key
  // withdraws the question and they grow again.
  EXPECT_EQ(Money().nCoin, coins);
  game.Back();
  game.Run(3s);
  EXPECT_FALSE(game.Has(TAG_PAUSE_POPUP));
  EXPECT_GT(Money().nCoin, coins);
}

}  // namespace
}  // namespace grim
